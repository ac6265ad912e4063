/*
 * Rebuilds the moving part of a frame's geometry from the enabled renderers, outlines and lines.
 * Every mesh that passes culling is placed into one shared vertex list, and its triangles are
 * indexed into solids, shadow casters, outlines or blended batches. See-through items first wait
 * in a list of their own, as they can only be batched once all are known and sorted. The vertices
 * go to the buffer last.
 */
#include "engine/render/gl/Actors.h"

#include "engine/render/MeshOutline.h"
#include "engine/render/WorldLine.h"

namespace courier::gl {
namespace {

constexpr float kShadowDistance = 70;
/// A mesh that spans less than this angle, in radians, would cover a pixel or so.
constexpr float kSmallestSeen = 0.002f;
// Four times the limit for being seen, so small things lose their shadow before they vanish: one
// of size 0.5 stops casting at 62.5 and disappears at 250.
constexpr float kSmallestCaster = 0.008f;
constexpr float kMaterialOutlineWidth = 3;

// The mesh must not be null; callers check first.
Bounds BoundsOf(const MeshRenderer& renderer) {
    return Bounds{renderer.mesh->lowest, renderer.mesh->highest}.Transformed(renderer.GetNode().WorldMatrix());
}

}  // namespace

void Actors::Gather(const RenderScene& scene, const View& view, const Occlusion& occlusion) {
    vertices_.clear();
    solids.Clear();
    outlines.clear();
    casters.clear();
    for (const MeshRenderer* renderer : scene.meshes) AddRenderer(*renderer, view, occlusion);
    // Has to follow the renderers. AddRenderer looks outlines up by colour, and would otherwise
    // merge a material's rim into one of these, with its different width.
    for (const MeshOutline* outline : scene.outlines) AddOutline(*outline, view);
    for (const WorldLine* line : scene.lines) AddLine(*line, view);
    BatchSeeThrough();
    // Only now, because see-through items point to these meshes until they are batched.
    ribbons_.clear();
    buffer_.Fill(vertices_);
}

void Actors::AddRenderer(const MeshRenderer& renderer, const View& view, const Occlusion& occlusion) {
    // A static renderer goes on only for the sake of materials that are not solid; its solid ones
    // are passed over again below.
    if (!renderer.mesh || (renderer.isStatic && std::ranges::all_of(renderer.materials, IsSolid))) return;
    const Bounds bounds = BoundsOf(renderer);
    if (!IsInRange(renderer, bounds.Center(), view.eye)) return;

    // Size over distance approximates the angle in radians, and multiplying instead of dividing
    // copes with a distance of 0.
    const float distance = view.DistanceTo(bounds), size = glm::distance(bounds.lowest, bounds.highest);
    const Rect shadow = bounds.Shadow();
    const auto shows = [&](const Bounds& box) { return view.Sees(box) && !occlusion.Hides(box); };
    const bool seen = size > distance * kSmallestSeen && shows(bounds);
    // Tests the space its shadow may fall on, not the mesh, so something out of view can still
    // cast a shadow into it.
    const bool casts = renderer.castsShadow && distance < kShadowDistance && size > distance * kSmallestCaster &&
                       shows({AtHeight(shadow.min), AtHeight(shadow.max, Daylight::kHighestGround)});
    if (!seen && !casts) return;

    const Mesh& mesh = *renderer.mesh;
    const Mat4& toWorld = renderer.GetNode().WorldMatrix();
    for (const MaterialPtr& material : renderer.materials) {
        if (IsSolid(material)) {
            if (renderer.isStatic) continue;
            MeshPlacer placer(mesh, toWorld, *material, vertices_);
            if (seen) AddSolid(placer, mesh, *material, view);
            // A last component of 0 makes this a direction, as the sun's rays are parallel; the
            // eye is a point, with 1.
            if (casts) placer.AddFacing({Daylight::kToSun, 0}, casters);
        } else if (seen && material && material->shading == Material::Shading::Outline) {
            // Meshes with the same rim share one, with no seams where they meet.
            const auto shared = std::ranges::find(outlines, material->color, &Outline::color);
            AddToOutline(
                shared == outlines.end() ? outlines.emplace_back(material->color, kMaterialOutlineWidth) : *shared,
                renderer, view);
        } else if (seen && material) {
            seeThrough_.push_back({glm::distance(view.eye, bounds.Center()), &mesh, toWorld, material.get()});
        }
    }
}

void Actors::AddOutline(const MeshOutline& outline, const View& view) {
    Outline& added = outlines.emplace_back(outline.color, outline.width);
    // Static renderers are included here, and distance ranges respected, so that the rim follows
    // what is drawn. The reference above holds because nothing else is added to `outlines` during
    // the loop.
    for (const MeshRenderer* renderer : outline.GetNode().GetAllInChildren<MeshRenderer>(Inactive::Skip)) {
        if (!renderer->IsEnabled() || !renderer->mesh || std::ranges::none_of(renderer->materials, IsSolid)) continue;
        const Bounds bounds = BoundsOf(*renderer);
        if (view.Sees(bounds) && IsInRange(*renderer, bounds.Center(), view.eye)) AddToOutline(added, *renderer, view);
    }
}

void Actors::AddToOutline(Outline& outline, const MeshRenderer& renderer, const View& view) {
    MeshPlacer(*renderer.mesh, renderer.GetNode().WorldMatrix(), *UnlitMaterial(), vertices_)
        .AddFacing({view.eye, 1}, outline.indices);
}

void Actors::AddLine(const WorldLine& line, const View& view) {
    const Material& material = *(line.material ? line.material : UnlitMaterial());
    // Kept until the batches are built, since a see-through item holds only a pointer to it. The
    // list may grow without moving the meshes themselves.
    const Mesh& ribbon = *ribbons_.emplace_back(line.Ribbon());
    // The ribbon is already in world space.
    const Mat4 inPlace(1);
    if (material.transparent) {
        // It lies on the ground, so behind whatever else is see-through.
        seeThrough_.push_back({Daylight::kHazeDistance, &ribbon, inPlace, &material});
    } else {
        MeshPlacer placer(ribbon, inPlace, material, vertices_);
        AddSolid(placer, ribbon, material, view);
    }
}

void Actors::AddSolid(MeshPlacer& placer, const Mesh& mesh, const Material& material, const View& view) {
    // Bringing the eye into the mesh's space once is cheaper than placing each triangle just to
    // find that it faces away.
    const Vec4 eye = placer.ToLocal({view.eye, 1});
    for (uint32_t triangle = 0; triangle < mesh.indices.size(); triangle += 3) {
        if (placer.Faces(triangle, eye)) solids.Add(placer, triangle, material.picture);
    }
}

void Actors::BatchSeeThrough() {
    blended.clear();
    // Farthest first, as blending needs. Stable, so that items at equal distance, such as all
    // see-through lines, keep their order from frame to frame.
    std::ranges::stable_sort(seeThrough_, std::greater(), &SeeThrough::distance);
    for (const SeeThrough& item : seeThrough_) {
        const Sprite& picture = item.material->picture;
        // Only neighbours with the same picture share a batch: A A B A makes three, since joining
        // the last A to the first two would draw it before B.
        if (blended.empty() || blended.back().picture != picture) {
            blended.push_back({picture ? Surface::BlendedPicture : Surface::Blended, picture});
        }
        MeshPlacer(*item.mesh, item.toWorld, *item.material, vertices_).AddAll(blended.back().indices);
    }
    // The pointers must not outlive this frame's meshes and materials.
    seeThrough_.clear();
}

}  // namespace courier::gl
