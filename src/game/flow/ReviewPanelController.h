#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace courier {

class Animator;
class Button;

/// The rate-us panel. It opens after qualifying deliveries until a star has been tapped once.
class ReviewPanelController : public Component {
public:
    enum class LevelParity { OddCompletedLevels, EvenCompletedLevels, AllCompletedLevels };

    static constexpr const char* PREF_REVIEW_SUBMITTED = "ReviewPanel_Submitted";
    static inline Ref<ReviewPanelController> Instance;

    Ref<Node> reviewPanel;
    std::vector<Ref<Button>> starButtons;  ///< One star first, as in `filledStars`.
    std::vector<Ref<Node>> filledStars;
    std::string storeUrl = "https://example.com/store/courier";
    LevelParity showOn = LevelParity::EvenCompletedLevels;
    float showDelay = 0.15f;  ///< Real time.
    Ref<Animator> animator;
    std::string panelInStateName = "ReviewPanelIn", panelOutStateName = "ReviewPanelOut";
    float panelOutDuration = 0.35f;  ///< Real time.

    void TryShowAfterLevelComplete(int completedLevelNo);
    void HidePanel();

private:
    void OnCreate() override;
    bool Qualifies(int level) const;
    void Rate(int stars);
    void FillStars(int stars);
    Routine ShowWhenFree();
    Routine AnimateOut();

    RoutineHandle pendingRoutine_, hideRoutine_;
};

}  // namespace courier
