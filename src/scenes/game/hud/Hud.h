#pragma once

#include "engine/animation/Animator.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Widgets.h"

// The pieces of BuildHud.
namespace courier::Hud {

inline constexpr float kMargin = 16;  ///< Between the widgets and the screen's edge.

/// A group that fills its canvas, and whose widgets fade and slide off the edges while a pause panel is open.
struct Curtain {
    Node& content;
    Animator& animator;
};
Curtain AddCurtain(Node& canvas, const char* inState, const char* outState);

/// A pill that is as wide as its text. Gives the text, whose parent node is the pill.
Text& AddCaption(Node& parent, Vec2 anchor, Vec2 offset, float height, float fontSize, Color color = Style::kGlass);

void AddMinimap(GameScene& scene, Node& parent);
void AddMoneyAndFuel(GameScene& scene, Node& parent);
void AddMenuButtons(GameScene& scene, Node& parent);

void AddOrderStatus(GameScene& scene, Node& parent);
void AddPhoneButton(GameScene& scene, Node& parent);
void AddInteractButton(GameScene& scene, Node& parent);
/// Gives the line's place, which lies below the status.
UiRect& AddMessageLine(GameScene& scene, Node& parent);

void AddRidePrompt(GameScene& scene, Node& parent);
void BuildOnFootControls(GameScene& scene);
void BuildRidingControls(GameScene& scene);

/// Confetti, and on `canvas`, above the panels, flying banknotes.
void AddCelebrations(GameScene& scene, Node& canvas);

}  // namespace courier::Hud
