#include "engine/render/gl/Actors.h"

#include "engine/render/MeshOutline.h"
#include "engine/render/WorldLine.h"

namespace courier::gl {
namespace {

constexpr float kShadowDistance = 70;
/// A mesh that spans less than this angle, in radians, would cover a pixel or so.
constexpr float kSmallestSeen = 0.002f;
constexpr float kSmallestCaster = 0.008f;
constexpr float kMaterialOutlineWidth = 3;

Bounds BoundsOf(const MeshRenderer& renderer) {
    return Bounds{renderer.mesh->lowest, renderer.mesh->highest}.Transformed(renderer.GetNode().WorldMatrix());
}

/// Calls `visit` with the corners, counted from `first`, of each triangle that faces `target`: a point if its w is 1,
/// a direction if 0.
template <class Visit>
void ForEachFacing(const Mesh& mesh, const Mat4& toWorld, const Vec4& target, uint32_t first, Visit visit) {
    const Vec3 local = glm::inverse(glm::mat3(toWorld)) * Vec3(target - toWorld[3] * target.w);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        const Vec3& origin = mesh.vertices[a].position;
        const Vec3 normal = glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
        if (glm::dot(normal, local - origin * target.w) > 0) visit(first + a, first + b, first + c);
    }
}

auto AppendingTo(Indices& indices) {
    return [&indices](uint32_t a, uint32_t b, uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    };
}

}  // namespace

void Actors::Gather(const RenderScene& scene, const View& view) {
    vertices_.clear();
    solids.Clear();
    outlines.clear();
    casters.clear();
    for (const MeshRenderer* renderer : scene.meshes) AddRenderer(*renderer, view);
    for (const MeshOutline* outline : scene.outlines) AddOutline(*outline, view);
    for (const WorldLine* line : scene.lines) AddLine(*line, view);
    BatchSeeThrough();
    ribbons_.clear();
    buffer_.Fill(vertices_);
}

void Actors::AddRenderer(const MeshRenderer& renderer, const View& view) {
    if (!renderer.mesh || (renderer.isStatic && std::ranges::all_of(renderer.materials, IsSolid))) return;
    const Bounds bounds = BoundsOf(renderer);
    if (!IsInRange(renderer, bounds.Center(), view.eye)) return;

    const float distance = view.DistanceTo(bounds), size = glm::distance(bounds.lowest, bounds.highest);
    const Rect shadow = bounds.Shadow();
    const bool seen = size > distance * kSmallestSeen && view.Sees(bounds);
    const bool casts = renderer.castsShadow && distance < kShadowDistance && size > distance * kSmallestCaster &&
                       view.Sees({AtHeight(shadow.min), AtHeight(shadow.max, Daylight::kHighestGround)});
    if (!seen && !casts) return;

    const Mesh& mesh = *renderer.mesh;
    const Mat4& toWorld = renderer.GetNode().WorldMatrix();
    for (const MaterialPtr& material : renderer.materials) {
        if (IsSolid(material)) {
            if (renderer.isStatic) continue;
            const uint32_t first = AppendVertices(vertices_, mesh, toWorld, *material);
            if (seen) AddSolid(mesh, toWorld, *material, first, view);
            if (casts) ForEachFacing(mesh, toWorld, Vec4(Daylight::kToSun, 0), first, AppendingTo(casters));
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
    for (const MeshRenderer* renderer : outline.GetNode().GetAllInChildren<MeshRenderer>(Inactive::Skip)) {
        if (!renderer->IsEnabled() || !renderer->mesh || std::ranges::none_of(renderer->materials, IsSolid)) continue;
        const Bounds bounds = BoundsOf(*renderer);
        if (view.Sees(bounds) && IsInRange(*renderer, bounds.Center(), view.eye)) AddToOutline(added, *renderer, view);
    }
}

void Actors::AddToOutline(Outline& outline, const MeshRenderer& renderer, const View& view) {
    const Mat4& toWorld = renderer.GetNode().WorldMatrix();
    const uint32_t first = AppendVertices(vertices_, *renderer.mesh, toWorld, *UnlitMaterial());
    ForEachFacing(*renderer.mesh, toWorld, Vec4(view.eye, 1), first, AppendingTo(outline.indices));
}

void Actors::AddLine(const WorldLine& line, const View& view) {
    const Material& material = *(line.material ? line.material : UnlitMaterial());
    const Mesh& ribbon = *ribbons_.emplace_back(line.Ribbon());
    const Mat4 inPlace(1);
    if (material.transparent) {
        // It lies on the ground, so behind whatever else is see-through.
        seeThrough_.push_back({Daylight::kHazeDistance, &ribbon, inPlace, &material});
    } else {
        AddSolid(ribbon, inPlace, material, AppendVertices(vertices_, ribbon, inPlace, material), view);
    }
}

void Actors::AddSolid(const Mesh& mesh, const Mat4& toWorld, const Material& material, uint32_t first,
                      const View& view) {
    const Vec4 eye(view.eye, 1);
    if (material.picture) return ForEachFacing(mesh, toWorld, eye, first, AppendingTo(solids.Of(material.picture)));
    ForEachFacing(mesh, toWorld, eye, first, [&](uint32_t a, uint32_t b, uint32_t c) {
        AppendingTo(solids.Of(SurfaceOf(vertices_[a])))(a, b, c);
    });
}

void Actors::BatchSeeThrough() {
    blended.clear();
    std::ranges::stable_sort(seeThrough_, std::greater(), &SeeThrough::distance);
    for (const SeeThrough& item : seeThrough_) {
        const Sprite& picture = item.material->picture;
        if (blended.empty() || blended.back().picture != picture) {
            blended.push_back({picture ? Surface::BlendedPicture : Surface::Blended, picture});
        }
        const uint32_t first = AppendVertices(vertices_, *item.mesh, item.toWorld, *item.material);
        for (const uint32_t index : item.mesh->indices) blended.back().indices.push_back(first + index);
    }
    seeThrough_.clear();
}

}  // namespace courier::gl
