#include "game/economy/MoneyFlyToBarFX.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace courier {

namespace {

constexpr Vec2 kOffScreen{99999, 99999};
constexpr float kShortestFlight = 0.05f;

void PlaceNote(Image& note, Vec2 position, float tilt, float scale) {
    note.GetRect().MovePivotTo(position);
    note.GetNode().SetLocalRotation(Euler(0, 0, tilt));
    note.GetNode().SetLocalScale(Vec3(scale));
}

bool IsOnShow(const UiRect* anchor) {
    return anchor && anchor->GetNode().IsActiveInHierarchy();
}

}  // namespace

void MoneyFlyToBarFX::OnCreate() {
    if (!ClaimInstance(Instance, this)) return;
    if (!fxLayer) fxLayer = GetNode().Get<UiRect>();
    FillPool();
}

void MoneyFlyToBarFX::FillPool() {
    for (int i = 0; i < std::max(poolSize, 1); ++i) Park(AddRect(GetNode(), "CashFX").GetNode().Add<Image>());
}

Image& MoneyFlyToBarFX::TakeNote() {
    if (pool_.empty()) FillPool();
    Image& note = *pool_.front();
    pool_.pop();
    note.SetEnabled(true);
    PlaceNote(note, kOffScreen, 0, 1);
    return note;
}

void MoneyFlyToBarFX::Park(Image& note) {
    note.SetEnabled(false);
    note.GetRect().position = kOffScreen;
    pool_.emplace(note);
}

void MoneyFlyToBarFX::Play(UiRect* from, UiRect* to, int burstCount) {
    if (!from || !to || !fxLayer || cashSprites.empty()) return;
    StartRoutine(Burst(from, to, burstCount > 0 ? burstCount : notesPerBurst));
}

Vec2 MoneyFlyToBarFX::PositionOf(const UiRect& anchor) const {
    return fxLayer->ScreenToLocal(anchor.LocalToScreen(Vec2(0)));
}

MoneyFlyToBarFX::Flight MoneyFlyToBarFX::PlanFlight(Vec2 from, Vec2 to) {
    Random& random = GetRandom();
    const Vec2 start = from + random.InUnitDisc() * spawnSpread;
    const Vec2 lift{random.Range(-arcSide, arcSide), random.Range(arcUpMin, arcUpMax)};
    return {start, (start + to) * 0.5f + lift, to, random.Range(-maxRotation, maxRotation)};
}

Routine MoneyFlyToBarFX::Burst(Ref<UiRect> from, Ref<UiRect> to, int count) {
    if (waitOneFrameBeforePlay) co_await NextFrame();
    if (!IsOnShow(from) || !IsOnShow(to)) co_return;
    const Vec2 start = PositionOf(*from), end = PositionOf(*to);
    for (int i = 0; i < count; ++i) {
        const Ref<Image> note = TakeNote();
        note->sprite = GetRandom().Pick(cashSprites);
        note->UseSpriteSize();
        const Flight flight = PlanFlight(start, end);
        co_await RealSeconds(stagger);
        StartRoutine(Fly(note, flight));
    }
}

Routine MoneyFlyToBarFX::Fly(Ref<Image> note, Flight flight) {
    const float duration = std::max(totalDuration, kShortestFlight);
    for (float elapsed = 0; note && elapsed < duration;) {
        elapsed += GetClock().UnscaledDelta();
        const float s = SmoothStep(elapsed / duration);
        const Vec2 position = Lerp(Lerp(flight.start, flight.control, s), Lerp(flight.control, flight.end, s), s);
        PlaceNote(*note, position, flight.tilt * (1 - s), Lerp(startScale, endScale, s));
        co_await NextFrame();
    }
    if (note) Park(*note);
}

}  // namespace courier
