#pragma once

#include <span>

#include "engine/core/Node.h"

// The green signs that say "go here". Each is a new child of `parent`.
namespace courier {

/// A glowing ring on the ground.
Node& BuildGlowRing(Node& parent, const Vec3& center, float radius);
/// An arrow that points down, bobs and spins, at the foot of a beam that shows above the roofs.
Node& BuildHoveringArrow(Node& parent, const Vec3& tip);
/// A level chevron at each point of `way` but the last, pointing at the next; a pulse runs along them.
Node& BuildChevronRow(Node& parent, std::span<const Vec3> way);

}  // namespace courier
