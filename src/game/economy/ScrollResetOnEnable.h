#pragma once

#include "engine/core/Component.h"

namespace courier {

class ScrollView;

/// Rewinds the bike list whenever it opens, and once per installation scrolls through it to show that there is more.
class ScrollResetOnEnable : public Component {
public:
    static constexpr const char* PREF_SCROLL_PREVIEW_DONE = "BIKE_SELECTION_SCROLL_PREVIEW_DONE";

    Ref<ScrollView> scrollRect;  ///< The first one below the node unless set.
    bool resetToTop = true;
    bool playPreviewOnEnable = true;
    /// Seconds of real time: the shop pauses the game.
    float startDelay = 0.15f, scrollDownDuration = 1.2f, holdAtBottom = 0.2f, scrollUpDuration = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { previewRoutine_.Stop(); }

    bool Overflows() const;
    Routine ResetAndPreview();
    Routine Scroll(float from, float to, float duration);

    RoutineHandle previewRoutine_;
    bool hasPlayedPreview_ = false;
};

}  // namespace courier
