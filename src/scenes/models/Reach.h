#pragma once

#include "scenes/models/Figure.h"
#include "scenes/models/Gloves.h"

namespace courier {

class TwoBoneIk;

/// Keeps the end of a limb on `target`, with its elbow or knee pointing along `bendTowards`.
TwoBoneIk& Reach(const Figure::Limb& limb, Node& target, const Vec3& bendTowards);

/// Gives an arm that glove, and keeps it on the thing it holds.
void Grasp(const Figure::Limb& arm, const Glove& glove, Node& held, const Vec3& bendTowards);

}  // namespace courier
