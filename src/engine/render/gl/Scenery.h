#pragma once

#include "engine/render/gl/Batches.h"
#include "engine/render/gl/View.h"

namespace courier::gl {

/// The solid meshes that never move, placed in the world once and cut into patches a few metres across. Each frame
/// picks the triangles that face the eye from the patches in view, which costs far less than having a software driver
/// throw the others away.
class Scenery {
public:
    explicit Scenery(Renderer::Statistics& statistics) : buffer_(statistics) {}

    /// Starts afresh, and says so, if the static ones among `renderers` are not those of the last call.
    bool Sync(std::span<MeshRenderer* const> renderers);

    /// Near to far.
    void PickVisible(const View& view, SolidBatches& batches) const;
    /// The triangles whose shadows may fall within `area` at height 0.
    Indices PickCasters(const Rect& area) const;
    const TriangleBuffer& Vertices() const { return buffer_; }

private:
    struct Triangle {
        Vec4 plane;
        uint32_t corners[3];
    };

    struct Patch {
        Bounds bounds;
        Surface surface;
        Sprite picture;
        std::vector<Triangle> triangles;
    };

    struct Piece {
        Ref<MeshRenderer> renderer;
        Bounds bounds;
        std::vector<Patch> patches;
    };

    void Rebuild(std::span<MeshRenderer* const> renderers);
    static void AddPatches(Piece& piece, const Material& material, std::span<const Vertex> vertices, uint32_t first);

    TriangleBuffer buffer_;
    std::vector<Piece> pieces_;
};

}  // namespace courier::gl
