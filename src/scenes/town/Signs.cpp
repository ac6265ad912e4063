#include "scenes/town/Signs.h"

#include "engine/ui/BitmapPainter.h"
#include "scenes/town/Colors.h"

namespace courier::Town {
namespace {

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

// Pixels. Every shop has a strip of board, badge and display; the gaps keep them apart when seen from afar.
constexpr float kGap = 8;
constexpr Vec2 kBoard{416, 64}, kBadge{96, 96}, kDisplay{128, 96}, kStreetPlate{240, 40};
constexpr Vec2 kShopStrip{680, 104}, kStreetStrip{248, 48};
constexpr int kPictureWidth = 2048, kShopsToARow = 3, kStreetsToARow = 8;

int RowsFor(size_t count, int toARow) {
    return (int(count) + toARow - 1) / toARow;
}

class SignPainter {
public:
    SignPainter(size_t shops, size_t streets)
        : streetsTop_(RowsFor(shops, kShopsToARow) * kShopStrip.y),
          size_(kPictureWidth, streetsTop_ + RowsFor(streets, kStreetsToARow) * kStreetStrip.y),
          painter_(int(size_.x), int(size_.y), kTrim) {}

    Shop PaintShop(const Trade& trade, Color color, Color interior) {
        const Vec2 corner = Vec2(shops_ % kShopsToARow, shops_ / kShopsToARow) * kShopStrip + kGap / 2;
        ++shops_;
        const Rect board = Boxed(corner, kBoard);
        const Rect badge = Boxed({board.max.x + kGap, corner.y}, kBadge);
        const Rect display = Boxed({badge.max.x + kGap, corner.y}, kDisplay);
        PaintPlate(board, trade.name, color);
        PaintBadge(badge, trade.emoji, color);
        PaintDisplay(display, trade, interior.MixedWith(color, 0.15f));
        return {color, Part(board), Part(badge), Part(display), trade.hasTables};
    }

    Rect PaintStreetName(std::string_view name) {
        const Vec2 cell(streets_ % kStreetsToARow, streets_ / kStreetsToARow);
        ++streets_;
        const Rect plate = Boxed(cell * kStreetStrip + Vec2(0, streetsTop_) + kGap / 2, kStreetPlate);
        PaintPlate(plate, name, Palette::kBlue.Shaded(0.8f));
        return Part(plate);
    }

    Sprite Finish() { return painter_.Finish(); }

private:
    static Rect Boxed(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    Rect Part(const Rect& pixels) const { return {pixels.min / size_, pixels.max / size_}; }

    void PaintPlate(const Rect& box, std::string_view text, Color color) {
        painter_.RoundedRect(box.Grown(kGap / 2), 0, color);
        painter_.RoundedRect(box.Grown(-2), 9, kTrim);
        painter_.RoundedRect(box.Grown(-4), 7, color);
        painter_.Label(text, box.Grown(-box.Size().y * 0.12f), kWhite);
    }

    void PaintBadge(const Rect& box, std::string_view emoji, Color color) {
        painter_.RoundedRect(box.Grown(kGap / 2), 0, color);
        painter_.Disc(box.Center(), box.Size().x * 0.47f, kTrim);
        painter_.Emoji(emoji, box.Grown(-14));
    }

    /// Two shelves of goods behind glass.
    void PaintDisplay(const Rect& box, const Trade& trade, Color interior) {
        constexpr float kGoods = 32, kShelfStep = 42;
        painter_.RoundedRect(box.Grown(kGap / 2), 0, interior);
        for (int shelf = 0; shelf < 2; ++shelf) {
            const float y = box.max.y - 5 - shelf * kShelfStep;
            painter_.RoundedRect({{box.min.x, y}, {box.max.x, y + 4}}, 0, kWood);
            for (int i = 0; i < 3; ++i) {
                const Rect goods = Boxed({box.min.x + 8 + i * (kGoods + 8), y - kGoods + 1}, Vec2(kGoods));
                painter_.Emoji((i + shelf) % 2 == 0 ? trade.emoji : trade.otherEmoji, goods);
            }
        }
        painter_.Line(box.min + Vec2(4, 52), box.min + Vec2(52, 4), 12, kWhite.WithAlpha(0.18f));
        painter_.Line(box.min + Vec2(2, 76), box.min + Vec2(76, 2), 4, kWhite.WithAlpha(0.18f));
    }

    float streetsTop_;
    Vec2 size_;
    BitmapPainter painter_;
    int shops_ = 0, streets_ = 0;
};

}  // namespace

Signs::Signs(const TownPlan& plan) {
    SignPainter painter(plan.vendors.size() + std::size(kTrades), plan.avenues.size() + plan.streets.size());
    for (const TownPlan::Vendor& vendor : plan.vendors) {
        vendors_[vendor.name] = painter.PaintShop({vendor.name, vendor.emoji, vendor.emoji}, vendor.color, kKitchen);
    }
    for (const Trade& trade : kTrades)
        others_.push_back(painter.PaintShop(trade, Color::Hex(trade.color), kShopInterior));
    for (const auto* list : {&plan.avenues, &plan.streets}) {
        for (const TownPlan::Street& street : *list) streets_[street.name] = painter.PaintStreetName(street.name);
    }
    picture_ = painter.Finish();
}

}  // namespace courier::Town
