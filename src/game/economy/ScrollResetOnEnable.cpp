#include "game/economy/ScrollResetOnEnable.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "platform/Preferences.h"

namespace courier {

namespace {

constexpr float kTop = 1, kBottom = 0;

}  // namespace

void ScrollResetOnEnable::OnCreate() {
    if (!scrollRect) scrollRect = GetNode().GetInChildren<ScrollView>(Inactive::Include);
    hasPlayedPreview_ = Prefs().GetInt(PREF_SCROLL_PREVIEW_DONE) == 1;
}

void ScrollResetOnEnable::OnEnable() {
    if (scrollRect) previewRoutine_ = StartRoutine(ResetAndPreview());
}

bool ScrollResetOnEnable::Overflows() const {
    return scrollRect->content && scrollRect->content->LocalRect().Size().y > scrollRect->ViewportHeight() + 1;
}

Routine ScrollResetOnEnable::ResetAndPreview() {
    co_await NextFrame();
    if (!scrollRect || !scrollRect->vertical) co_return;
    scrollRect->SetVerticalPosition(resetToTop ? kTop : kBottom);
    if (!playPreviewOnEnable || hasPlayedPreview_ || !Overflows()) co_return;

    if (startDelay > 0) co_await RealSeconds(startDelay);
    if (scrollRect) scrollRect->StopInertia();
    co_await Scroll(kTop, kBottom, scrollDownDuration);
    if (holdAtBottom > 0) co_await RealSeconds(holdAtBottom);
    co_await Scroll(kBottom, kTop, scrollUpDuration);
    hasPlayedPreview_ = true;
    Prefs().SetInt(PREF_SCROLL_PREVIEW_DONE, 1);
    Prefs().Save();
}

Routine ScrollResetOnEnable::Scroll(float from, float to, float duration) {
    for (float elapsed = 0; scrollRect && elapsed < duration;) {
        elapsed += GetClock().UnscaledDelta();
        scrollRect->SetVerticalPosition(Lerp(from, to, SmoothStep(elapsed / duration)));
        co_await NextFrame();
    }
    if (scrollRect) scrollRect->SetVerticalPosition(to);
}

}  // namespace courier
