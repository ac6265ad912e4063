#pragma once

#include "engine/core/Component.h"

namespace courier {

class CanvasGroup;
class Icon;
class Text;

/// Tells a newcomer what to do next wherever no control can be pointed at. It goes by where the order, the parcel and
/// the player really are, so it stays right when they do things out of turn.
class TutorialCoach : public Component {
public:
    struct Advice {
        const char* icon;
        const char* goal;
        const char* how;
    };

    Ref<CanvasGroup> hints;  ///< All of them, faded out while the game is paused.
    Ref<Node> card;
    Ref<Icon> icon;
    Ref<Text> goal, how;
    Ref<Text> interactLabel, interactGoal;  ///< The interact button's label, and its hint's copy of it.

private:
    void OnFrame() override;
    void Show(const Advice* advice);

    const Advice* shown_ = nullptr;
};

}  // namespace courier
