#pragma once

#include "engine/core/Node.h"

/// The layers of the game scene's nodes. Zones, and whatever has no collider, stay on layer 0.
namespace courier::Layers {

inline constexpr int kGround = 1;  ///< Roads, pavements and lawns; their nodes' origins lie at their surface.
inline constexpr int kWall = 2;    ///< Buildings, hedges and the town's edge.
inline constexpr int kProp = 3;    ///< Trunks, lamps and benches.
inline constexpr int kCar = 4;
inline constexpr int kBike = 5;
inline constexpr int kPlayer = 6;
inline constexpr int kBox = 7;    ///< What the aim looks for.
inline constexpr int kPhone = 8;  ///< Tappable in the 3D view.
/// Tree crowns, awnings, parasols and signs: nothing bumps into them, but no camera may stand in them.
inline constexpr int kCameraOnly = 9;
/// Unseen, above a low edge that those on foot must not climb or jump: the quays, the gardens, the fountain's rim.
/// It stands right over what is drawn, so a bike or a car meets nothing there that it would not meet anyway.
inline constexpr int kBarrier = 10;

inline constexpr LayerMask kScenery = MaskOf(kGround) | MaskOf(kWall) | MaskOf(kProp);
inline constexpr LayerMask kSolid = kScenery | MaskOf(kCar) | MaskOf(kBike);
/// What a camera keeps out of, and does not look at the courier through.
inline constexpr LayerMask kStopsCamera = kScenery | MaskOf(kCar) | MaskOf(kCameraOnly);
inline constexpr LayerMask kStopsWalker = kSolid | MaskOf(kBarrier);

}  // namespace courier::Layers
