#pragma once

#include <cstdint>
#include <vector>

namespace courier {

class Camera;
class MeshOutline;
class MeshRenderer;
class VirtualCamera;
class WorldLine;

/// The enabled components that the renderer and the camera look at, as a World system. They enter and leave by
/// themselves. All but the meshes are in the order in which they were enabled.
struct RenderScene {
    std::vector<Camera*> cameras;
    std::vector<VirtualCamera*> viewpoints;
    std::vector<MeshRenderer*> meshes;
    std::vector<MeshOutline*> outlines;
    std::vector<WorldLine*> lines;
};

}  // namespace courier
