#pragma once

#include "engine/render/Daylight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/MeshPlacer.h"

namespace courier::gl {

/// The shaders that triangles are sorted between, so that no pixel pays for a look-up that cannot change it.
enum class Surface {
    Ground,    ///< Looks up the ground's shade.
    Plain,     ///< Unlit, or turned away from the sun.
    Sunlit,    ///< Looks up the shadow map.
    Pictured,  ///< Sunlit, with a picture.
    Blended,
    BlendedPicture,
    Count,
};

/// Triangles that one call draws.
struct Batch {
    Surface surface;
    Sprite picture;
    Indices indices;
};

/// Solid triangles, whose order matters only for speed, gathered into as few batches as can be. The ground comes
/// first: its few large triangles keep a software driver's threads busy while the rest are set up.
class SolidBatches {
public:
    void Add(MeshPlacer& placer, uint32_t triangle, const Sprite& picture, bool isGround = false) {
        placer.Add(triangle, (picture ? Showing(picture) : Suiting(placer.FirstCorner(triangle), isGround)).indices);
    }

    void Clear() {
        batches_.resize(size_t(Surface::Pictured));
        for (Batch& batch : batches_) batch.indices.clear();
    }

    std::span<const Batch> All() const { return batches_; }

private:
    Batch& Suiting(const Vertex& corner, bool isGround) {
        const bool sunlit = corner.lit && glm::dot(corner.normal.Unpacked(), Daylight::kToSun) > 0;
        return batches_[size_t(!sunlit ? Surface::Plain : isGround ? Surface::Ground : Surface::Sunlit)];
    }

    Batch& Showing(const Sprite& picture) {
        const auto found = std::ranges::find(batches_, picture, &Batch::picture);
        return found == batches_.end() ? batches_.emplace_back(Surface::Pictured, picture) : *found;
    }

    std::vector<Batch> batches_{{Surface::Ground}, {Surface::Plain}, {Surface::Sunlit}};
};

/// Whether the eye is within the distances at which the renderer is drawn. `center` is the middle of its bounds.
inline bool IsInRange(const MeshRenderer& renderer, const Vec3& center, const Vec3& eye) {
    const float distance = glm::distance(eye, renderer.distanceFrom ? renderer.distanceFrom->Position() : center);
    return distance >= renderer.nearestDistance && distance < renderer.farthestDistance;
}

inline bool IsSolid(const MaterialPtr& material) {
    return material && !material->transparent && material->shading != Material::Shading::Outline;
}

}  // namespace courier::gl
