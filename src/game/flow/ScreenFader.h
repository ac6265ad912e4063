#pragma once

#include "engine/core/Component.h"

namespace courier {

class Image;

/// The black overlay that hides a cut. It works in real time, so it also clears while the game is paused.
class ScreenFader : public Component {
public:
    static inline Ref<ScreenFader> Instance;

    Ref<Image> fadeImage;  ///< The node's own image unless set.
    float fadeOutDuration = 0.25f;

    void CutToBlack();
    /// For the caller to run on its own component, since the overlay's node is inactive between cuts.
    Routine HoldBlackThenFadeOut(float holdSeconds) { return HoldThenFade(this, holdSeconds); }

private:
    void OnCreate() override;
    static Routine HoldThenFade(Ref<ScreenFader> fader, float holdSeconds);
    void SetAlpha(float alpha);
    void Hide();
};

}  // namespace courier
