#include "engine/render/gl/Scenery.h"

#include <map>
#include <tuple>

namespace courier::gl {
namespace {

constexpr float kPatchSize = 12;

bool IsScenery(const MeshRenderer* renderer) {
    return renderer->isStatic && renderer->mesh;
}

bool IsGround(const Bounds& bounds) {
    return bounds.lowest.y >= Daylight::kLowestGround && bounds.highest.y <= Daylight::kHighestGround;
}

}  // namespace

bool Scenery::Sync(std::span<MeshRenderer* const> renderers) {
    const auto stands = [](const Piece& piece) { return piece.renderer && piece.renderer->IsActiveAndEnabled(); };
    if (std::ranges::count_if(renderers, IsScenery) == std::ssize(pieces_) && std::ranges::all_of(pieces_, stands))
        return false;
    Rebuild(renderers);
    return true;
}

void Scenery::PickVisible(const View& view, SolidBatches& batches) const {
    std::vector<std::pair<float, const Patch*>> visible;
    for (const Piece& piece : pieces_) {
        if (!view.Sees(piece.bounds) || !IsInRange(*piece.renderer, piece.bounds.Center(), view.eye)) continue;
        for (const Patch& patch : piece.patches) {
            if (view.Sees(patch.bounds)) visible.emplace_back(glm::distance(view.eye, patch.bounds.Center()), &patch);
        }
    }
    std::ranges::sort(visible);

    const Vec4 eye(view.eye, 1);
    for (const auto& [distance, patch] : visible) {
        Indices& indices = patch->picture ? batches.Of(patch->picture) : batches.Of(patch->surface);
        size_t count = indices.size();
        indices.resize(count + patch->triangles.size() * 3);
        // Written whether it is kept or not: which way a triangle faces is too random to branch on.
        for (const Triangle& triangle : patch->triangles) {
            std::copy_n(triangle.corners, 3, &indices[count]);
            count += glm::dot(triangle.plane, eye) > 0 ? 3 : 0;
        }
        indices.resize(count);
    }
}

Indices Scenery::PickCasters(const Rect& area) const {
    Indices indices;
    for (const Piece& piece : pieces_) {
        const bool casts = piece.renderer->castsShadow && piece.renderer->nearestDistance <= 0;
        if (!casts || !piece.bounds.Shadow().Overlaps(area)) continue;
        for (const Patch& patch : piece.patches) {
            if (patch.bounds.highest.y <= Daylight::kHighestGround || !patch.bounds.Shadow().Overlaps(area)) continue;
            for (const Triangle& triangle : patch.triangles)
                indices.insert(indices.end(), triangle.corners, triangle.corners + 3);
        }
    }
    return indices;
}

void Scenery::Rebuild(std::span<MeshRenderer* const> renderers) {
    pieces_.clear();
    size_t vertexCount = 0;
    for (MeshRenderer* renderer : renderers) {
        if (!IsScenery(renderer)) continue;
        const Mesh& mesh = *renderer->mesh;
        pieces_.push_back({renderer, Bounds{mesh.lowest, mesh.highest}.Transformed(renderer->GetNode().WorldMatrix())});
        vertexCount += mesh.vertices.size() * size_t(std::ranges::count_if(renderer->materials, IsSolid));
    }
    buffer_.Reserve(vertexCount);

    uint32_t first = 0;
    std::vector<Vertex> vertices;
    for (Piece& piece : pieces_) {
        for (const MaterialPtr& material : piece.renderer->materials) {
            if (!IsSolid(material)) continue;
            vertices.clear();
            AppendVertices(vertices, *piece.renderer->mesh, piece.renderer->GetNode().WorldMatrix(), *material);
            buffer_.Write(first, vertices);
            AddPatches(piece, *material, vertices, first);
            first += uint32_t(vertices.size());
        }
    }
}

void Scenery::AddPatches(Piece& piece, const Material& material, std::span<const Vertex> vertices, uint32_t first) {
    const Indices& indices = piece.renderer->mesh->indices;
    const float handedness = glm::sign(glm::determinant(piece.renderer->GetNode().WorldMatrix()));
    std::map<std::tuple<int, int, Surface>, Patch> patches;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                   c = vertices[indices[i + 2]].position;
        const Bounds bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
        Surface surface = material.picture ? Surface::Pictured : SurfaceOf(vertices[indices[i]]);
        if (surface == Surface::Sunlit && IsGround(bounds)) surface = Surface::Ground;

        const Size2 cell = glm::floor(Flat(bounds.Center()) / kPatchSize);
        Patch& patch = patches.try_emplace({cell.x, cell.y, surface}, bounds, surface, material.picture).first->second;
        patch.bounds.Include(bounds.lowest);
        patch.bounds.Include(bounds.highest);
        const Vec3 normal = glm::cross(b - a, c - a) * handedness;
        patch.triangles.push_back(
            {Vec4(normal, -glm::dot(normal, a)), {first + indices[i], first + indices[i + 1], first + indices[i + 2]}});
    }
    for (auto& [key, patch] : patches) {
        patch.triangles.shrink_to_fit();
        piece.patches.push_back(std::move(patch));
    }
}

}  // namespace courier::gl
