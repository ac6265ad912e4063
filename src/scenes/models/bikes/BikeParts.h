#pragma once

#include "scenes/models/bikes/BikeDesign.h"

/// The pieces from which every style of bike is put together.
namespace courier::BikeParts {

/// About its axle.
MeshPtr Wheel(const BikeDesign::Wheel& wheel);
/// For a dial of radius 1.
MeshPtr Needle();

/// Both legs and their yokes, from the front axle up to that height.
void AddFork(MeshBuilder& mesh, const BikeDesign& bike, float top, Color sliders);
/// A bar from `clamp` out to both grips, with the switches and levers.
void AddBars(MeshBuilder& mesh, const BikeDesign& bike, const Vec3& clamp, Color gripColor);
void AddMirrors(MeshBuilder& mesh, const BikeDesign& bike, Vec2 radii, Color shell);
/// A round instrument that faces the rider.
void AddDial(BikeMeshes& meshes, const BikeDesign& bike, const Vec3& center, float radius, Color face, Color marks);
void AddHeadlamp(MeshBuilder& mesh, const Vec3& center, float radius, Color shell);

/// The tail lamp with its indicators, and the number plate below.
void AddTail(BikeMeshes& meshes, const Vec3& lamp);
/// The carrier under the box, with its stays running down to `foot`.
void AddRack(MeshBuilder& mesh, const BikeDesign& bike, const Vec3& foot);
/// Swinging arm and springs, which hang from `springTop`.
void AddRearSuspension(MeshBuilder& mesh, const BikeDesign& bike, const Vec3& springTop, Color springs);
void AddFootPegs(MeshBuilder& mesh, const BikeDesign& bike);
/// A crankcase with a finned cylinder at each of the angles, forwards from upright.
void AddEngine(MeshBuilder& mesh, const Vec3& crank, std::initializer_list<float> cylinders);
void AddSilencer(MeshBuilder& mesh, const Vec3& from, const Vec3& to, float radius, Color color);

}  // namespace courier::BikeParts
