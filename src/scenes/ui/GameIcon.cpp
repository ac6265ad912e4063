#include "scenes/ui/GameIcon.h"

#include "engine/ui/BitmapPainter.h"
#include "scenes/Palette.h"

namespace courier {
namespace {

constexpr Color kCream = Color::Hex(0xFFF6E5);
constexpr Color kTyre = Palette::kPanel;

/// Drawn on a grid of 256 and scaled, with strokes kept at least a pixel wide so that small sizes still read.
class Pen {
public:
    Pen(BitmapPainter& painter, int size) : painter_(painter), scale_(float(size) / 256) {}

    float Width(float width) const { return std::max(width * scale_, 1.0f); }
    Vec2 At(Vec2 point) const { return point * scale_; }

    void Box(Vec2 min, Vec2 max, float radius, Color color) {
        painter_.RoundedRect({At(min), At(max)}, radius * scale_, color);
    }
    void Disc(Vec2 center, float radius, Color color) { painter_.Disc(At(center), radius * scale_, color); }
    void Stroke(Vec2 from, Vec2 to, float width, Color color) { painter_.Line(At(from), At(to), Width(width), color); }

private:
    BitmapPainter& painter_;
    float scale_;
};

void PaintBadge(Pen& pen) {
    pen.Box({12, 20}, {244, 250}, 52, kBlack.WithAlpha(0.28f));
    pen.Box({8, 8}, {248, 240}, 56, kCream);
    pen.Box({20, 20}, {236, 228}, 44, Palette::kRed.Shaded(0.84f));
    pen.Box({20, 20}, {236, 196}, 44, Palette::kRed);
}

/// Streaks trailing the scooter, as on the title's badge.
void PaintSpeedLines(Pen& pen) {
    pen.Stroke({34, 142}, {58, 142}, 14, Palette::kAmber);
    pen.Stroke({40, 174}, {56, 174}, 14, Palette::kAmber);
}

/// Below 24 pixels a hub would only grey the tyre.
void PaintWheel(Pen& pen, Vec2 center, int size) {
    pen.Disc(center, 30, kTyre);
    if (size < 24) return;
    pen.Disc(center, size >= 48 ? 13 : 11, kCream);
    if (size >= 48) pen.Disc(center, 5, kTyre);
}

/// Seen from the side, riding to the right, with the lidded box on its tail.
void PaintScooter(Pen& pen, int size) {
    const Vec2 rear{96, 180}, front{192, 180};

    // The fork and the bars, behind the body.
    pen.Stroke(front, {174, 86}, 14, kTyre);
    pen.Stroke({160, 80}, {190, 80}, 14, kTyre);

    // Body: the tail over the rear wheel, the floor, and the shield that rises to the bars, with its lamp.
    pen.Box({66, 134}, {148, 170}, 18, kWhite);
    pen.Stroke({120, 162}, {166, 162}, 16, kWhite);
    pen.Stroke({166, 160}, {176, 102}, 24, kWhite);
    pen.Disc({184, 112}, 8, Palette::kAmber);
    pen.Box({104, 124}, {146, 138}, 7, kTyre);  // the seat

    PaintWheel(pen, rear, size);
    PaintWheel(pen, front, size);

    // The box, with its lid and the dish's cloche on its side.
    pen.Box({50, 66}, {118, 130}, 12, Palette::kAmber);
    pen.Box({46, 58}, {122, 76}, 9, Palette::kAmber.Shaded(0.8f));
    // Too small to make out below 48 pixels.
    if (size >= 48) {
        const Vec2 badge{84, 104};
        pen.Disc(badge, 18, kWhite);
        pen.Disc(badge + Vec2(0, 4), 11, Palette::kRed);
        pen.Box(badge + Vec2(-14, 4), badge + Vec2(14, 16), 0, kWhite);
        pen.Stroke(badge + Vec2(-12, 5), badge + Vec2(12, 5), 5, Palette::kRed);
        pen.Disc(badge + Vec2(0, -9), 3, Palette::kRed);
    }
}

}  // namespace

Sprite PaintGameIcon(int size) {
    BitmapPainter painter(size, size);
    Pen pen(painter, size);
    PaintBadge(pen);
    PaintSpeedLines(pen);
    PaintScooter(pen, size);
    return painter.Finish();
}

}  // namespace courier
