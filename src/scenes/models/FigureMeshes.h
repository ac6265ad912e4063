#pragma once

#include "engine/render/Mesh.h"
#include "scenes/models/FigureLook.h"

namespace courier {

/// A person's measures at scale 1, in metres.
namespace Anatomy {

inline constexpr float kHipHeight = 0.80f;  ///< Standing, with the knees not quite locked.
inline constexpr float kHipSpread = 0.092f;
inline constexpr float kThigh = 0.37f, kShin = 0.355f;
inline constexpr float kAnkleHeight = 0.08f;
inline constexpr float kToe = 0.15f, kHeel = -0.07f;                   ///< The ends of the sole, ahead of the ankle.
inline constexpr float kWaist = 0.08f;                                 ///< Above the hips.
inline constexpr float kShoulderHeight = 0.32f, kNeckHeight = 0.405f;  ///< Above the waist.
inline constexpr float kShoulderSpread = 0.205f;
inline constexpr float kUpperArm = 0.27f, kForearm = 0.25f;

inline constexpr float kHeadCenter = 0.2f;  ///< Above the neck.

}  // namespace Anatomy

/// The pieces of a person, each about its own joint. `side` is −1 on the left and 1 on the right.
namespace FigureMeshes {

MeshPtr Head(const FigureLook& look);
MeshPtr Chest(const FigureLook& look);
MeshPtr Hips(const FigureLook& look);
MeshPtr UpperArm(const FigureLook& look);
MeshPtr Forearm(const FigureLook& look);
MeshPtr Hand(const FigureLook& look, float side);
MeshPtr Thigh(const FigureLook& look);
MeshPtr Shin(const FigureLook& look);
MeshPtr Shoe(const FigureLook& look);
/// The whole person in a few boxes, for the distance.
MeshPtr Silhouette(const FigureLook& look);

}  // namespace FigureMeshes

}  // namespace courier
