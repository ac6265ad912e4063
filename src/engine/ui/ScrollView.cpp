/*
 * Moves the content up and down under one finger, and by the wheel and its own momentum while no
 * finger holds it. OnDrag measures the finger's speed and OnFrame spends it after the release,
 * both through ScrollBy, which keeps the content within Travel.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Input.h"

namespace courier {

namespace {

constexpr float kWheelStep = 70;        // Canvas units a notch.
constexpr float kGlideFriction = 3.5f;  // Per second.
constexpr float kVelocityFollowRate = 25;

}  // namespace

float ScrollView::ViewportHeight() const {
    return GetNode().GetOrAdd<UiRect>().LocalRect().Size().y;
}

float ScrollView::Travel() const {
    return content ? std::max(content->LocalRect().Size().y - ViewportHeight(), 0.0f) : 0;
}

float ScrollView::VerticalPosition() const {
    // With a travel of 600, content that has moved up by 150 gives 1 - 0.25 = 0.75.
    return content ? 1 - InverseLerp(0, Travel(), content->position.y) : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    if (content) content->position.y = Lerp(Travel(), 0.0f, position);
}

void ScrollView::StopInertia() {
    velocity_ = 0;
}

float ScrollView::FingerHeight(const Pointer& pointer) const {
    return GetNode().GetOrAdd<UiRect>().ScreenToLocal(pointer.position).y;
}

void ScrollView::ScrollBy(float distance) {
    if (content && vertical) content->position.y = std::clamp(content->position.y + distance, 0.0f, Travel());
}

void ScrollView::OnPress(const Pointer& pointer) {
    if (finger_ != kNoFinger) return;
    finger_ = pointer.id;
    fingerHeight_ = FingerHeight(pointer);
    StopInertia();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (pointer.id != finger_) return;
    const float height = FingerHeight(pointer);
    const float moved = height - std::exchange(fingerHeight_, height);
    ScrollBy(moved);
    const float dt = GetClock().UnscaledDelta();
    // A finger held still is also reported in each frame, with no movement, which drains the
    // velocity, so that lifting it after a pause starts little or no glide.
    if (dt > 0) velocity_ = Lerp(velocity_, moved / dt, SmoothingFactor(kVelocityFollowRate, dt));
}

void ScrollView::OnRelease(const Pointer& pointer) {
    if (pointer.id == finger_) finger_ = kNoFinger;
}

void ScrollView::OnFrame() {
    if (finger_ != kNoFinger) return;
    const float dt = GetClock().UnscaledDelta();
    const float distance = velocity_ * dt - GetWorld().Use<Input>().ScrollDelta() * kWheelStep;
    if (distance != 0) ScrollBy(distance);
    // Below 1 unit a second the glide ends outright, as the fading alone only comes ever closer to
    // 0.
    velocity_ = std::abs(velocity_) < 1 ? 0 : Lerp(velocity_, 0.0f, SmoothingFactor(kGlideFriction, dt));
}

}  // namespace courier
