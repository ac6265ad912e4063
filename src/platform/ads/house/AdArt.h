#pragma once

#include <string>

#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdTypes.h"

/// The pieces from which the house ads and their forms are drawn. Sizes are canvas units.
namespace courier::AdArt {

inline constexpr Color kInk = Color::Hex(0x1E2430);
inline constexpr Color kCream = Color::Hex(0xFFF6E5);
inline constexpr Color kAmber = Color::Hex(0xF4A81D);
inline constexpr Color kTeal = Color::Hex(0x2A9D8F);
inline constexpr Color kSlate = Color::Hex(0x46506A);

/// 9 % of the screen's height at 4:3, where the canvas is tallest.
inline constexpr float kTouchTarget = 88;

/// Where something sits in its parent: anchored and pivoted at the same point.
struct Spot {
    Vec2 offset{0};
    Vec2 size{0};
    Vec2 anchor{0.5f};
};

/// At that side or corner of the parent, `margin` away from it.
Spot SpotAt(AdPosition position, Vec2 size, float margin);

UiRect& AddSpot(Node& parent, std::string name, const Spot& spot);
Image& AddShape(Node& parent, const Spot& spot, Color color, float cornerRadius);
/// Fills the parent and stops every finger and key meant for what lies beneath.
Image& AddCover(Node& parent, Color color);
Text& AddText(Node& parent, const Spot& spot, std::string text, float fontSize, Color color = kWhite);
void AddSymbol(Node& parent, const Spot& spot, std::string symbol, Color color = kWhite);
Image& AddEmoji(Node& parent, const Spot& spot, const std::string& emoji);
/// The dish on a round plate.
Node& AddPlate(Node& parent, const Spot& spot, const std::string& emoji);
/// A shop's striped awning along the parent's upper edge.
void AddAwning(Node& parent, float height, Color color, float inset = 0);
/// Rays that turn slowly about the middle of the spot, and reach as far as it is wide.
void AddSunburst(Node& parent, const Spot& spot);
/// The label that tells an ad from the game.
void AddAdMark(Node& parent, const Spot& spot);

/// A blank button that dips when pressed and shows its key once the keyboard has been used.
Button& AddButton(Node& parent, const Spot& spot, std::string controlName, Key key, Color color);
/// In the top right corner of its parent.
inline const Spot kCloseSpot{{-14, -14}, Vec2(kTouchTarget), {1, 1}};
Button& AddCloseButton(Node& parent, std::string controlName);
/// A dark card with a title in the middle of a dimmed screen.
Node& AddDialog(Node& canvas, Vec2 size, std::string title);

}  // namespace courier::AdArt
