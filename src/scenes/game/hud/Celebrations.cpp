#include "engine/ui/BitmapPainter.h"
#include "engine/ui/UiParticles.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/MoneyFlyToBarFX.h"
#include "scenes/game/hud/Hud.h"
#include "scenes/sound/Sounds.h"

namespace courier::Hud {

namespace {

constexpr Color kNoteInks[] = {Color::Hex(0x3E9B54), Color::Hex(0x2F8F6B)};
/// Notes are painted large and flown small, to stay crisp on a large screen.
constexpr Size2 kNotePixels{180, 100};
constexpr float kNoteScale = 0.45f;

Sprite PaintBanknote(Color ink) {
    const Color paper = ink.MixedWith(kWhite, 0.72f);
    const Rect note = Rect{Vec2(0), kNotePixels}.Grown(-2);
    BitmapPainter painter(kNotePixels.x, kNotePixels.y);
    painter.RoundedRect(note, 12, paper);
    painter.RoundedRect(note.Grown(-8), 7, ink);
    painter.Disc(note.Center(), 31, paper);
    for (const float side : {-1.0f, 1.0f}) painter.Disc(note.Center() + Vec2(side * 57, 0), 8, paper);
    painter.Label("$", {note.Center() - 25.0f, note.Center() + 25.0f}, ink);
    return painter.Finish();
}

void AddFlyingNotes(GameScene& scene, Node& canvas) {
    auto& notes = AddGroup(canvas, "MoneyFlyToBarFX").GetNode().Add<MoneyFlyToBarFX>();
    for (const Color ink : kNoteInks) notes.cashSprites.push_back(PaintBanknote(ink));
    notes.startScale *= kNoteScale;
    notes.endScale *= kNoteScale;
    notes.arcUpMin = 20;  // The money is at the screen's edge: a higher arc would leave it.
    notes.arcUpMax = 90;
    scene.money.defaultSpawnFrom = AddGroup(canvas, "MoneySource", {.size = Vec2(1)});
    scene.money.moneyAddedSfx = scene.world.Use<Sounds>().money;
}

/// A cannon in each lower corner, aimed over the middle of the screen.
void AddConfetti(GameScene& scene, Node& canvas) {
    Node& confetti = AddGroup(canvas, "Confetti").GetNode();
    confetti.SetActive(false);
    for (const Vec2 corner : {Anchor::kBottomLeft, Anchor::kBottomRight}) {
        auto& cannon = AddGroup(confetti, "Cannon", {corner, Vec2(0), Vec2(1)}).GetNode().Add<UiParticles>();
        cannon.colors = {Palette::kRed, Palette::kTeal, Palette::kAmber, Palette::kBlue, kWhite};
        cannon.speed = 2500;
        cannon.direction = corner == Anchor::kBottomLeft ? 34 : -34;
        cannon.spread = 22;
        cannon.playWhenEnabled = true;
        cannon.unscaledTime = true;  // The review prompt may pause the game.
    }
    scene.orders.confetti = confetti;
}

}  // namespace

void AddCelebrations(GameScene& scene, Node& canvas) {
    // Under the panels, where it does not get in the way of the review prompt.
    AddConfetti(scene, AddCanvas(scene.world, "ConfettiCanvas", CanvasOrder::kHints));
    AddFlyingNotes(scene, canvas);
}

}  // namespace courier::Hud
