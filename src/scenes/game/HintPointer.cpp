/*
 * Follows a control frame by frame: its pixel bounds become canvas units, the spot is laid over
 * them, the rings ripple outwards and the bubble is placed beside it. The control is asked for
 * anew each frame, and a null or hidden one hides everything under `shown`.
 */
#include "scenes/game/HintPointer.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace courier {

namespace {

constexpr double kBeatSeconds = 0.9;
constexpr float kRippleReach = 26;
constexpr float kBubbleGap = 34, kBob = 6, kScreenMargin = 12;

}  // namespace

void HintPointer::OnLateFrame() {
    const UiRect* target = control();
    shown->SetActive(target && target->GetNode().IsActiveInHierarchy());
    if (!shown->IsActive()) return;

    const UiRect& canvas = *GetNode().Get<UiRect>();
    const Rect pixels = target->ScreenBounds();
    const Rect bounds{canvas.ScreenToLocal(pixels.min), canvas.ScreenToLocal(pixels.max)};
    spot->size = bounds.Size();
    spot->MovePivotTo(bounds.Center());

    const float phase = float(std::fmod(GetClock().RealTime() / kBeatSeconds, 1));
    for (size_t i = 0; i < ripples.size(); ++i) {
        // The rings are evenly spaced in age: at phase 0.5 two of them are 0.25 and 0.75 old. When
        // the phase wraps, ring 1 carries on at 0.5 where ring 0 was, and ring 0 restarts from the
        // faded end, so no jump shows.
        const float age = (phase + float(i)) / float(ripples.size());
        ripples[i]->GetRect().Stretch(Vec2(-kRippleReach * age));
        ripples[i]->color.a = 1 - age * age;
    }
    PlaceBubble(bounds, canvas.LocalRect(), phase);
}

void HintPointer::PlaceBubble(const Rect& target, const Rect& screen, float phase) {
    const Vec2 half = bubble->size / 2.0f;
    const float gap = kBubbleGap + kBob * std::sin(2 * kPi * phase);
    // `side` is zero on one axis, which keeps the bubble centred there. On the other, half of both
    // sizes plus a gap of 28 to 40 separates the centres.
    const Vec2 wanted = target.Center() + side * (target.Size() / 2.0f + half + gap);
    const Vec2 center = glm::clamp(wanted, screen.min + half + kScreenMargin, screen.max - half - kScreenMargin);
    bubble->MovePivotTo(center);
    // The screen's edge may have pushed the bubble aside, so the tail slides along it.
    tail->position = glm::clamp(target.Center() - center, -half, half);
}

}  // namespace courier
