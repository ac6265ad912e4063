#pragma once

#include "engine/core/Math.h"
#include "scenes/Palette.h"

/// Which canvas lies over which.
namespace courier::CanvasOrder {

inline constexpr int kTouchAreas = 0;  ///< The joystick's zone and the look area.
inline constexpr int kHud = 100;
inline constexpr int kHints = 200;
inline constexpr int kPanels = 300;
inline constexpr int kMoneyEffects = 400;
inline constexpr int kPopUps = 500;
inline constexpr int kFader = 800;
inline constexpr int kAds = 900;  ///< And up.

}  // namespace courier::CanvasOrder

/// Points of a parent's rectangle.
namespace courier::Anchor {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

}  // namespace courier::Anchor

/// The colours and measures that all screens share, in canvas units.
namespace courier::Style {

inline constexpr Color kGlass = Palette::kPanel.WithAlpha(0.74f);  ///< Over the 3D view.
inline constexpr Color kCard = Color::Hex(0x252D3C);               ///< A dialog.
inline constexpr Color kInset = kWhite.WithAlpha(0.07f);           ///< A row or a well within a card.
inline constexpr Color kNeutral = Color::Hex(0x4A566C);            ///< A second-choice button within a card.
inline constexpr Color kMutedText = Color::Hex(0xB4BFD1);

/// 9 % of the screen's height at 4:3, where the canvas is tallest.
inline constexpr float kTouchTarget = 88;
inline constexpr float kCornerRadius = 22;
inline constexpr float kPill = 1000;  ///< A corner radius that rounds a shape fully.

inline constexpr float kTitleSize = 40, kBodySize = 28, kSmallSize = 22;

}  // namespace courier::Style
