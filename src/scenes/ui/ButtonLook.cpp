/*
 * Turns the button's state into a look each frame: a press jumps to full depth at once, while a
 * release eases back over kRiseSeconds of unscaled time.
 */
#include "scenes/ui/ButtonLook.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace courier {

namespace {

constexpr float kPressedScale = 0.92f, kPressedGlow = 0.28f, kSwitchedOffAlpha = 0.45f;
constexpr float kRiseSeconds = 0.14f;

}  // namespace

void ButtonLook::OnFrame() {
    body->alpha = button->interactable ? 1 : kSwitchedOffAlpha;
    ShowDepth(button->IsPressed() ? 1 : MoveTowards(depth_, 0, GetClock().UnscaledDelta() / kRiseSeconds));
}

void ButtonLook::ShowDepth(float depth) {
    // Stores the new depth in any case, but leaves the nodes alone while it stays the same.
    if (depth == std::exchange(depth_, depth) || !body || !glow) return;
    body->GetNode().SetLocalScale(Vec3(Lerp(1.0f, kPressedScale, SmoothStep(depth))));
    glow->color = kWhite.WithAlpha(kPressedGlow * depth);
}

}  // namespace courier
