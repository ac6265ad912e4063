#pragma once

#include "engine/render/RenderScene.h"
#include "engine/render/gl/Batches.h"
#include "engine/render/gl/Occlusion.h"

namespace courier::gl {

/// Everything that is not Scenery, placed in the world anew for each frame so that hundreds of small meshes take a
/// handful of draw calls: what moves, what is see-through, lines and outlines.
class Actors {
public:
    struct Outline {
        Color color;
        float width;  ///< Pixels on a screen 720 high.
        Indices indices;
    };

    explicit Actors(Renderer::Statistics& statistics) : buffer_(statistics) {}

    void Gather(const RenderScene& scene, const View& view, const Occlusion& occlusion);
    const TriangleBuffer& Vertices() const { return buffer_; }

    SolidBatches solids;
    std::vector<Batch> blended;  ///< Far to near.
    std::vector<Outline> outlines;
    Indices casters;

private:
    struct SeeThrough {
        float distance;
        const Mesh* mesh;
        Mat4 toWorld;
        const Material* material;
    };

    void AddRenderer(const MeshRenderer& renderer, const View& view, const Occlusion& occlusion);
    void AddOutline(const MeshOutline& outline, const View& view);
    void AddToOutline(Outline& outline, const MeshRenderer& renderer, const View& view);
    void AddLine(const WorldLine& line, const View& view);
    void AddSolid(MeshPlacer& placer, const Mesh& mesh, const Material& material, const View& view);
    void BatchSeeThrough();

    TriangleBuffer buffer_;
    std::vector<Vertex> vertices_;
    std::vector<SeeThrough> seeThrough_;
    std::vector<MeshPtr> ribbons_;
};

}  // namespace courier::gl
