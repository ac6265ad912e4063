#pragma once

#include "engine/render/gl/Batches.h"
#include "engine/render/gl/Occlusion.h"

namespace courier::gl {

/// The solid meshes that never move, indexed by patches a few metres across. Each frame takes the triangles that face
/// the eye from the patches that can be seen. That is a small part of the town, and copying it costs far less than
/// having a software driver throw the rest away, or keeping a second town in its memory.
class Scenery {
public:
    /// Starts afresh, and says so, if the static ones among `renderers` are not those of the last call.
    bool Sync(std::span<MeshRenderer* const> renderers);

    /// Near to far. The walls that it meets are added to `occlusion`.
    void AddVisible(const View& view, Occlusion& occlusion, std::vector<Vertex>& vertices, SolidBatches& batches) const;
    /// The triangles whose shadows may fall within `area` at height 0.
    void AddCasters(const Rect& area, std::vector<Vertex>& vertices, Indices& indices) const;

private:
    struct Patch {
        Bounds bounds;
        std::vector<uint32_t> triangles;  ///< As MeshPlacer names them.
        std::vector<Occlusion::Corners> walls;
        bool isGround = false;
    };

    struct Piece {
        Ref<MeshRenderer> renderer;
        Bounds bounds;
        std::vector<Patch> patches;
    };

    static Piece Cut(MeshRenderer& renderer);

    std::vector<Piece> pieces_;
};

}  // namespace courier::gl
