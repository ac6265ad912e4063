/*
 * Paints the name boards, badges, window displays and street plates of the town into one bitmap
 * and keeps where each one lies. The constructor gathers the lettering in a fixed order, vendors,
 * then trades, then street names, and Paint returns the parts in that order, which is how they are
 * matched up again. SignPainter lays everything out in units and scales only when it draws, so the
 * parts are fractions that hold at any sharpness. Repaint relies on this: it refills the shared
 * bitmap and leaves the stored parts alone.
 */
#include "scenes/town/Signs.h"

#include "engine/ui/BitmapPainter.h"
#include "scenes/town/Colors.h"

namespace courier::Town {
namespace {

// `otherEmoji` takes turns with `emoji` on the display's shelves, and `color` is a hex RGB value.
struct Trade {
    std::string_view name, emoji, otherEmoji;
    uint32_t color;
    bool hasTables = false;
};

// None of them sells a meal, so that they are not mistaken for vendors.
constexpr Trade kTrades[] = {
    {"Petal & Stem", "🌷", "🌻", 0x4E8F58},    {"Page Turner", "📚", "📖", 0x34508C},
    {"Café Sol", "☕", "🍰", 0xD9822B, true},  {"Toy Chest", "🧸", "🚂", 0xD1495B},
    {"Top Hats", "🎩", "👒", 0x5C4B8A},        {"Spokes", "🚲", "🔧", 0x2A8C9D},
    {"Fresh Crop", "🍎", "🍐", 0x6A9A34},      {"Tick Tock", "⏰", "⌚", 0x8C4A3C},
    {"Good Sole", "👟", "👢", 0x3F7CB8},       {"Tea Garden", "🍵", "🧁", 0x3E8E7E, true},
    {"High Notes", "🎸", "🎺", 0xA8403A},      {"Snip Snap", "💈", "🧴", 0x30607F},
    {"Happy Paws", "🐶", "🐱", 0xC9772E},      {"Easel Street", "🎨", "🌈", 0x8E5AA0},
    {"Glad Rags", "👗", "👜", 0xCC5F8A},       {"Post Office", "📮", "📦", 0xC23B2E},
    {"The Bean", "☕", "🍪", 0x70492F, true},  {"Clear View", "👓", "🔭", 0x47789E},
    {"Sugar Plum", "🍭", "🍬", 0xDB6A9B},      {"Nuts & Bolts", "🔨", "🔩", 0x55657A},
    {"Say Cheese", "📷", "🎥", 0xC79222},      {"Wrapped Up", "🎁", "🎈", 0x2F9A8A},
    {"Rainy Day", "🌂", "🧥", 0x4A62B0},    {"Lemon Tree", "🍋", "🍹", 0x7FA032, true},
    {"Little Gems", "💎", "💍", 0x2D4668},     {"Ahoy!", "⚓", "🐚", 0x2478A8},
    {"Good Sport", "⚽", "🏀", 0xD4602E},      {"Green Thumb", "🌵", "🌱", 0x3B7D4F},
    {"Knit Wits", "🧶", "🧦", 0xA85572},
};

// Only the vendors have warm windows.
constexpr Color kKitchen = Color::Hex(0x8A5230), kShopInterior = Color::Hex(0x5A86B0);

// Units, which are pixels at a sharpness of 1. Every shop has a strip of board, badge and display; the gaps keep them
// apart when seen from afar.
constexpr float kGap = 8;
// A shop's strip uses 416 + 96 + 128 plus two gaps, 656, and half a gap on the left, which fits in
// 680. Three strips make 2040 and eight street strips 1984, both within the picture's 2048. Check
// these sums when a size or a count per row changes. The board's proportions must also stay those
// of Signs::kBoardAspect, 416 / 64 = 6.5, or the lettering is stretched on the front.
constexpr Vec2 kBoard{416, 64}, kBadge{96, 96}, kDisplay{128, 96}, kStreetPlate{240, 40};
constexpr Vec2 kShopStrip{680, 104}, kStreetStrip{248, 48};
constexpr int kPictureWidth = 2048, kShopsToARow = 3, kStreetsToARow = 8;
// The screen's height for which a sharpness of 1 was made, and the most that is worth the memory: a 4K screen's.
constexpr float kPlainHeight = 720, kMostSharpness = 3;

int RowsFor(size_t count, int toARow) {
    // Rounds up: 30 shops at 3 to a row need 10 rows, and 31 need 11.
    return (int(count) + toARow - 1) / toARow;
}

/// Lays the strips out in units and paints them `scale` times as finely.
class SignPainter {
public:
    // The counts fix the picture's height and where the street names start, so no more shops or
    // streets may be painted than were announced here.
    SignPainter(size_t shops, size_t streets, float scale)
        : streetsTop_(RowsFor(shops, kShopsToARow) * kShopStrip.y),
          size_(kPictureWidth, streetsTop_ + RowsFor(streets, kStreetsToARow) * kStreetStrip.y),
          scale_(scale),
          painter_(RoundToInt(size_.x * scale), RoundToInt(size_.y * scale), kTrim) {}

    Shop PaintShop(std::string_view name, std::string_view emoji, std::string_view otherEmoji, Color color,
                   Color interior) {
        // Strips fill the rows from left to right. Shop 4 is in column 1 of row 1, so its corner
        // is at (680 + 4, 104 + 4).
        const Vec2 corner = Vec2(shops_ % kShopsToARow, shops_ / kShopsToARow) * kShopStrip + kGap / 2;
        ++shops_;
        const Rect board = Boxed(corner, kBoard);
        const Rect badge = Boxed({board.max.x + kGap, corner.y}, kBadge);
        const Rect display = Boxed({badge.max.x + kGap, corner.y}, kDisplay);
        PaintPlate(board, name, color);
        PaintBadge(badge, emoji, color);
        PaintDisplay(display, emoji, otherEmoji, interior.MixedWith(color, 0.15f));
        // hasTables keeps its default here; the Signs constructor sets it for the trades.
        return {color, Part(board), Part(badge), Part(display)};
    }

    Rect PaintStreetName(std::string_view name) {
        const Vec2 cell(streets_ % kStreetsToARow, streets_ / kStreetsToARow);
        ++streets_;
        // The plates have a grid of their own, which begins below the last row of shops.
        const Rect plate = Boxed(cell * kStreetStrip + Vec2(0, streetsTop_) + kGap / 2, kStreetPlate);
        PaintPlate(plate, name, Palette::kBlue.Shaded(0.8f));
        return Part(plate);
    }

    Bitmap Finish() { return painter_.FinishBitmap(); }

private:
    static Rect Boxed(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    // Dividing by the size in units takes the scale out of the result.
    Rect Part(const Rect& units) const { return {units.min / size_, units.max / size_}; }
    Rect Px(const Rect& units) const { return {units.min * scale_, units.max * scale_}; }
    Vec2 Px(Vec2 units) const { return units * scale_; }
    float Px(float units) const { return units * scale_; }

    void PaintPlate(const Rect& box, std::string_view text, Color color) {
        // The ground runs half a gap beyond the box, with square corners, so that blurred samples
        // at the edge pick up the plate's own colour and not a neighbour's.
        painter_.RoundedRect(Px(box.Grown(kGap / 2)), 0, color);
        // Trim, then the colour again 2 units further in, leaves a thin outline. The radius
        // shrinks by the same 2 units, which keeps the line even round the corners.
        painter_.RoundedRect(Px(box.Grown(-2)), Px(9), kTrim);
        painter_.RoundedRect(Px(box.Grown(-4)), Px(7), color);
        painter_.Label(text, Px(box.Grown(-box.Size().y * 0.12f)), kWhite);
    }

    void PaintBadge(const Rect& box, std::string_view emoji, Color color) {
        painter_.RoundedRect(Px(box.Grown(kGap / 2)), 0, color);
        painter_.Disc(Px(box.Center()), Px(box.Size().x * 0.47f), kTrim);
        painter_.Emoji(emoji, Px(box.Grown(-14)));
    }

    /// Two shelves of goods behind glass.
    void PaintDisplay(const Rect& box, std::string_view emoji, std::string_view otherEmoji, Color interior) {
        constexpr float kGoods = 32, kShelfStep = 42;
        painter_.RoundedRect(Px(box.Grown(kGap / 2)), 0, interior);
        for (int shelf = 0; shelf < 2; ++shelf) {
            const float y = box.max.y - 5 - shelf * kShelfStep;
            painter_.RoundedRect(Px({{box.min.x, y}, {box.max.x, y + 4}}), 0, kWood);
            for (int i = 0; i < 3; ++i) {
                // Three goods of 32 with gaps of 8 fill the 128 units evenly. Adding `shelf` to
                // the index starts the second shelf with the other emoji, like a chequerboard.
                const Rect goods = Boxed({box.min.x + 8 + i * (kGoods + 8), y - kGoods + 1}, Vec2(kGoods));
                painter_.Emoji((i + shelf) % 2 == 0 ? emoji : otherEmoji, Px(goods));
            }
        }
        // The streaks are drawn last, over the goods, to read as a reflection on the glass.
        painter_.Line(Px(box.min + Vec2(4, 52)), Px(box.min + Vec2(52, 4)), Px(12), kWhite.WithAlpha(0.18f));
        painter_.Line(Px(box.min + Vec2(2, 76)), Px(box.min + Vec2(76, 2)), Px(4), kWhite.WithAlpha(0.18f));
    }

    // Members are initialized in the order of their declaration, and size_ needs streetsTop_ while
    // painter_ needs size_, so keep this order.
    float streetsTop_;
    Vec2 size_;
    float scale_;
    BitmapPainter painter_;
    int shops_ = 0, streets_ = 0;
};

/// Paints every strip into `picture`, and returns the parts of the shops and of the street names, in order.
std::pair<std::vector<Shop>, std::vector<Rect>> Paint(const auto& shops, const auto& streets, float scale,
                                                      Bitmap& picture) {
    SignPainter painter(shops.size(), streets.size(), scale);
    std::pair<std::vector<Shop>, std::vector<Rect>> parts;
    for (const auto& shop : shops)
        parts.first.push_back(painter.PaintShop(shop.name, shop.emoji, shop.otherEmoji, shop.color, shop.interior));
    for (const std::string& street : streets) parts.second.push_back(painter.PaintStreetName(street));
    // Assigning the new bitmap overwrites the version too, so the old one is saved and raised by
    // one to mark the change. The Bitmap object itself stays, and those who share it see the new
    // picture.
    const uint32_t version = picture.version;
    picture = painter.Finish();
    picture.version = version + 1;
    return parts;
}

}  // namespace

Signs::Signs(const TownPlan& plan, float sharpness) : sharpness_(sharpness) {
    // A vendor passes its one emoji twice, so its shelves show nothing else.
    for (const TownPlan::Vendor& vendor : plan.vendors)
        shopLettering_.push_back({vendor.name, vendor.emoji, vendor.emoji, vendor.color, kKitchen});
    for (const Trade& trade : kTrades) {
        shopLettering_.push_back({std::string(trade.name), std::string(trade.emoji), std::string(trade.otherEmoji),
                                  Color::Hex(trade.color), kShopInterior});
    }
    for (const auto* list : {&plan.avenues, &plan.streets}) {
        for (const TownPlan::Street& street : *list) streetNames_.push_back(street.name);
    }

    const auto [shops, streets] = Paint(shopLettering_, streetNames_, sharpness, *picture_);
    // Parts are found by name from here on, so names should be unique among the vendors and among
    // all the streets and avenues; of two alike, the later one's part is kept.
    for (size_t i = 0; i < plan.vendors.size(); ++i) vendors_[plan.vendors[i].name] = shops[i];
    for (size_t i = 0; i < std::size(kTrades); ++i) {
        // The trades' parts follow the vendors' in the list, hence the offset.
        others_.push_back(shops[plan.vendors.size() + i]);
        others_.back().hasTables = kTrades[i].hasTables;
    }
    for (size_t i = 0; i < streetNames_.size(); ++i) streets_[streetNames_[i]] = streets[i];
}

float Signs::SharpnessFor(Size2 renderSize) {
    // Doubling before rounding gives the steps of a half: 1080 lines give 1.5, 1440 give 2, and
    // 800 round down to 1. Smaller views stay at 1.
    return std::clamp(std::round(float(renderSize.y) / kPlainHeight * 2) / 2, 1.0f, kMostSharpness);
}

void Signs::Repaint(float sharpness) {
    // SignSharpener calls this every frame, so an unchanged value must cost nothing. Steps of a
    // half are exact in a float, which makes the plain comparison sound.
    if (sharpness == sharpness_) return;
    sharpness_ = sharpness;
    // The parts come out as before, since the layout does not depend on the sharpness.
    Paint(shopLettering_, streetNames_, sharpness, *picture_);
}

}  // namespace courier::Town
