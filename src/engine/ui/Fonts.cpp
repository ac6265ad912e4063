/*
 * Opens the three system fonts through FreeType and turns text and symbol names into glyphs, and
 * glyphs into bitmaps. The fonts, the icon style sheet and the glyph caches live in one Library,
 * built at first use. ForCharacter and ForSymbol search once and then answer from a cache, while
 * Rasterise draws anew at each call. The faces are shared and keep their size and transform
 * between calls, so a function that depends on these sets them first.
 */
#include "engine/ui/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <bit>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/ui/BitmapPainter.h"
#include "engine/ui/Pixels.h"

namespace courier::Fonts {

namespace {

struct SystemFile {
    const char* path;  ///< Below a data folder.
    const char* package;
};

constexpr const char* kDataFolders[] = {"/usr/share", "/usr/local/share"};
constexpr SystemFile kFaceFiles[] = {
    {"fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf", "fonts-material-design-icons-iconfont"},
    {"fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"},
};
/// The icon font has no glyph names; its style sheet has.
constexpr SystemFile kSymbolNames{"fonts-material-design-icons-iconfont/css/material-design-icons.css",
                                  "fonts-material-design-icons-iconfont"};

// Consulted only for characters that the text font lacks, and before the emoji font.
constexpr std::pair<char32_t, const char*> kStandIns[] = {
    {U'←', "arrow_back"}, {U'→', "arrow_forward"}, {U'↑', "arrow_upward"}, {U'↓', "arrow_downward"},
    {U'★', "star"},       {U'☆', "star_border"},   {U'✓', "check"},
};

// Rasterise scales the picture to this width, so that it exactly fills the room the layout gives
// it.
constexpr float kEmojiAdvance = 1.15f;  // Ems.
// How far the picture's top stands above the baseline, in ems.
constexpr float kEmojiTop = 0.9f;

std::runtime_error Unusable(const SystemFile& file) {
    return std::runtime_error(fmt::format("cannot read {}: install the package {}", file.path, file.package));
}

// The first folder that has the file wins. The error code keeps an unreadable folder from
// throwing, so it merely counts as not having the file.
std::string Locate(const SystemFile& file) {
    for (const char* folder : kDataFolders) {
        const auto path = std::filesystem::path(folder) / file.path;
        if (std::error_code ignored; std::filesystem::exists(path, ignored)) return path;
    }
    throw Unusable(file);
}

class Library {
public:
    Library() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
        // Ownership is taken before the faces are opened: if one of them throws, this member is
        // still destroyed and frees the library with the faces opened so far.
        library_.reset(library);
        for (size_t i = 0; i < faces_.size(); ++i) {
            if (FT_New_Face(library, Locate(kFaceFiles[i]).c_str(), 0, &faces_[i])) throw Unusable(kFaceFiles[i]);
        }
        // This font holds ready-made pictures at fixed sizes, so one must be selected before any
        // glyph can load.
        FT_Select_Size(Of(Face::Emoji), 0);
        std::ostringstream sheet;
        sheet << std::ifstream(Locate(kSymbolNames)).rdbuf();
        styleSheet = sheet.str();
    }

    FT_Face Of(Face face) const { return faces_[size_t(face)]; }

    std::string styleSheet;
    std::unordered_map<char32_t, Glyph> characters;
    // The transparent comparison lets ForSymbol look up a string_view without building a string.
    std::map<std::string, Glyph, std::less<>> symbols;

private:
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library_{nullptr, FT_Done_FreeType};
    std::array<FT_Face, std::size(kFaceFiles)> faces_{};  ///< Freed with the library.
};

// Built on the first call. If the constructor throws, nothing is kept and the next call tries
// again.
Library& TheLibrary() {
    static Library library;
    return library;
}

unsigned IndexOf(Face face, char32_t character) {
    return FT_Get_Char_Index(TheLibrary().Of(face), character);
}

Glyph TextGlyph(unsigned index) {
    const FT_Face face = TheLibrary().Of(Face::Text);
    // Clears the shift that Rasterise may have left on the shared face.
    FT_Set_Transform(face, nullptr, nullptr);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) return {};
    // Unscaled metrics are in the font's own units: an advance of 600 at 1000 units to the em is
    // 0.6.
    return {Face::Text, index, float(face->glyph->metrics.horiAdvance) / face->units_per_EM};
}

Glyph FindCharacter(char32_t character) {
    if (const unsigned index = IndexOf(Face::Text, character)) return TextGlyph(index);
    for (const auto& [wanted, symbol] : kStandIns) {
        if (wanted == character) return ForSymbol(symbol);
    }
    if (const unsigned index = IndexOf(Face::Emoji, character)) return {Face::Emoji, index, kEmojiAdvance};
    // The last resort is a question mark, so that an unknown character still shows and takes up
    // room.
    return TextGlyph(IndexOf(Face::Text, U'?'));
}

/// The sheet's rules read `.material-icons.NAME:before { content: "\e8b8"; }`, with `_` before a leading digit.
Glyph FindSymbol(std::string_view name) {
    const std::string& sheet = TheLibrary().styleSheet;
    // A failed search gives npos, the largest value, so the smaller result is the spelling that
    // was found. If neither was, the next search also fails and the character is 0.
    const size_t rule =
        std::min(sheet.find(fmt::format(".{}:before", name)), sheet.find(fmt::format("._{}:before", name)));
    const size_t escape = sheet.find('\\', rule);
    // Reading stops at the first character that is no hexadecimal digit, here the closing quote.
    const char32_t character = escape == sheet.npos ? 0 : char32_t(std::strtoul(&sheet[escape + 1], nullptr, 16));
    const unsigned index = IndexOf(Face::Symbols, character);
    if (index == 0) Log::Warning("The icon font has no symbol \"{}\"", name);
    return {Face::Symbols, index, 1};
}

// Converts to red in the lowest byte and alpha in the highest. A grey coverage is repeated in all
// four, which is white in premultiplied form: 0x80 becomes 0x80808080. The copy is needed because
// the face reuses its buffer for the next glyph.
Bitmap Copy(const FT_Bitmap& source) {
    Bitmap bitmap(int(source.width), int(source.rows));
    uint32_t* pixel = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are found by the pitch, as they may be padded beyond their width.
        const uint8_t* row = source.buffer + y * source.pitch;
        for (int x = 0; x < bitmap.width; ++x) {
            if (source.pixel_mode == FT_PIXEL_MODE_BGRA) {
                const uint8_t* bgra = row + 4 * x;
                *pixel++ = bgra[2] | bgra[1] << 8 | bgra[0] << 16 | uint32_t(bgra[3]) << 24;
            } else {
                *pixel++ = row[x] * 0x01010101u;
            }
        }
    }
    return bitmap;
}

Bitmap LoadEmoji(unsigned index) {
    const FT_Face face = TheLibrary().Of(Face::Emoji);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR)) return {};
    return Copy(face->glyph->bitmap);
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
    std::u32string characters;
    for (size_t i = 0; i < utf8.size();) {
        const uint8_t lead = uint8_t(utf8[i++]);
        // The leading one bits tell the sequence's length: 0 for ASCII, 1 for a stray continuation
        // byte, 2 to 4 for a proper lead. The arrow E2 86 92 has 3, keeps 2 from its lead, and
        // grows to 0x86 and then 0x2192.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length - 1;
        // Stops before a byte that does not continue the sequence, so that this byte is read
        // afresh as a lead and not lost.
        for (; missing > 0 && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (utf8[i++] & 0x3F);
        }
        if (missing > 0 || length == 1 || length > 4) character = 0xFFFD;
        // Without its joiners, a joined emoji falls apart into its separate characters.
        if (character != 0x200D && character != 0xFE0F) characters += character;
    }
    return characters;
}

Glyph ForCharacter(char32_t character) {
    // FindCharacter may add to the symbols but not to this map, so the entry stays valid while it
    // is filled in.
    const auto [entry, isNew] = TheLibrary().characters.try_emplace(character);
    if (isNew) entry->second = FindCharacter(character);
    return entry->second;
}

Glyph ForSymbol(std::string_view name) {
    auto& symbols = TheLibrary().symbols;
    auto entry = symbols.find(name);
    if (entry == symbols.end()) entry = symbols.emplace(name, FindSymbol(name)).first;
    return entry->second;
}

Bitmap EmojiBitmap(char32_t character) {
    return LoadEmoji(IndexOf(Face::Emoji, character));
}

GlyphPicture Rasterise(const Glyph& glyph, float emPixels, float shift) {
    if (glyph.index == 0 || emPixels < 1) return {};
    if (glyph.face == Face::Emoji) {
        const Bitmap emoji = LoadEmoji(glyph.index);
        if (emoji.pixels.empty()) return {};
        // At 20 pixels to the em the width is 23, so a 136×128 picture becomes 23×22. The half
        // rounds to the nearest pixel, since the conversion cuts fractions off.
        const Size2 size(emoji.Size() * (emPixels * kEmojiAdvance / float(emoji.width)) + 0.5f);
        return {Resampled(emoji, size), {0, std::round(emPixels * kEmojiTop)}};
    }

    const FT_Face face = TheLibrary().Of(glyph.face);
    // FreeType counts in 64ths of a pixel, so a shift of 0.25 is 16.
    FT_Vector delta{std::lround(shift * 64), 0};
    FT_Set_Transform(face, nullptr, &delta);
    // At 72 dots per inch a point is a pixel, so the size is the em in pixels. It is set each time
    // because other calls may have left another.
    FT_Set_Char_Size(face, 0, std::lround(emPixels * 64), 72, 72);
    // Light hinting sharpens letters vertically and leaves their widths alone.
    const FT_Int32 hinting = glyph.face == Face::Text ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | hinting)) return {};
    return {Copy(face->glyph->bitmap), {face->glyph->bitmap_left, face->glyph->bitmap_top}};
}

}  // namespace courier::Fonts

void courier::RequireFonts() {
    // Building the library opens every font and the style sheet, so a missing file throws here and
    // not at the first text.
    Fonts::TheLibrary();
}
