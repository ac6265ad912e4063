/*
 * Blackens the screen at once and clears it gradually. CutToBlack must come before the fade,
 * because the fade sets only the opacity and does not activate the node.
 */
#include "game/flow/ScreenFader.h"

#include "engine/ui/Image.h"

namespace courier {

void ScreenFader::OnCreate() {
    Instance = this;
    if (!fadeImage) fadeImage = GetNode().Get<Image>();
    Hide();
}

void ScreenFader::CutToBlack() {
    GetNode().SetActive(true);
    SetAlpha(1);
}

// Static and given a Ref, which it tests again after each wait in case the fader has gone
// meanwhile.
Routine ScreenFader::HoldThenFade(Ref<ScreenFader> fader, float holdSeconds) {
    if (fader) fader->SetAlpha(1);
    if (holdSeconds > 0) co_await RealSeconds(holdSeconds);
    for (float elapsed = 0; fader && elapsed < fader->fadeOutDuration;) {
        elapsed += fader->GetClock().UnscaledDelta();
        fader->SetAlpha(1 - Clamp01(elapsed / fader->fadeOutDuration));
        co_await NextFrame();
    }
    if (fader) fader->Hide();
}

void ScreenFader::SetAlpha(float alpha) {
    if (fadeImage) fadeImage->color.a = alpha;
}

void ScreenFader::Hide() {
    SetAlpha(0);
    GetNode().SetActive(false);
}

}  // namespace courier
