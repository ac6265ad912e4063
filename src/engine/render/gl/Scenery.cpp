/*
 * Cuts the static meshes into patches by position, then picks out the triangles that a view or a
 * shadow tile needs. Sync comes first, since AddVisible and AddCasters read the pieces it leaves
 * in pieces_. Cut keeps bounds and walls in world space, so a static mesh must not move
 * afterwards. AddVisible works outwards from the nearest patch, because the walls of each patch it
 * takes can hide those behind.
 */
#include "engine/render/gl/Scenery.h"

#include <map>
#include <tuple>

namespace courier::gl {
namespace {

const Vec3 kPatchSize{8, 7, 8};
constexpr float kSmallestWall = 3;  ///< Square metres, of one triangle.
/// Pixels. A triangle that covers less would only twinkle, and there are thousands of them in a long street.
constexpr float kSmallestSpeck = 0.35f;
// Metres. Patches farther off are still drawn, but their walls are not used as cover.
constexpr float kFarthestWall = 130;

bool IsScenery(const MeshRenderer* renderer) {
    return renderer->isStatic && renderer->mesh;
}

/// What is see-through or has holes in its picture hides nothing.
bool IsOpaque(const MaterialPtr& material) {
    return IsSolid(material) && !material->picture;
}

/// kSmallestSpeck at that distance, as MeshPlacer::Faces measures it in the node's own space.
float SpeckLimit(const View& view, float distance, const Node& node) {
    // The limit is a volume, twice the area times the distance, so the determinant carries it into
    // the node's space. With pixels 0.1 m wide at 100 m it is 2 * 0.35 * 0.01 * 100 = 0.7, and
    // 0.0875 in a node scaled by 2.
    const float pixel = view.pixelAngle * distance;
    return 2 * kSmallestSpeck * pixel * pixel * distance / std::abs(glm::determinant(glm::mat3(node.WorldMatrix())));
}

}  // namespace

bool Scenery::Sync(std::span<MeshRenderer* const> renderers) {
    const auto stands = [](const Piece& piece) { return piece.renderer && piece.renderer->IsActiveAndEnabled(); };
    // An equal count alone would miss one mesh replaced by another, so each known piece must also
    // still be there and enabled.
    if (std::ranges::count_if(renderers, IsScenery) == std::ssize(pieces_) && std::ranges::all_of(pieces_, stands))
        return false;
    pieces_.clear();
    for (MeshRenderer* renderer : renderers) {
        if (IsScenery(renderer)) pieces_.push_back(Cut(*renderer));
    }
    return true;
}

void Scenery::AddVisible(const View& view, Occlusion& occlusion, std::vector<Vertex>& vertices,
                         SolidBatches& batches) const {
    std::vector<std::tuple<float, const MeshRenderer*, const Patch*>> inView;
    for (const Piece& piece : pieces_) {
        if (!view.Sees(piece.bounds) || !IsInRange(*piece.renderer, piece.bounds.Center(), view.eye)) continue;
        for (const Patch& patch : piece.patches) {
            if (view.Sees(patch.bounds)) inView.emplace_back(view.DistanceTo(patch.bounds), piece.renderer, &patch);
        }
    }
    std::ranges::stable_sort(inView, {}, [](const auto& entry) { return std::get<float>(entry); });

    for (const auto& [distance, renderer, patch] : inView) {
        // Asked before the patch's own walls go in, or they could hide it.
        if (occlusion.Hides(patch->bounds)) continue;
        if (distance < kFarthestWall) {
            for (const Occlusion::Corners& wall : patch->walls) occlusion.AddWall(wall);
        }
        const float speck = patch->isGround ? 0 : SpeckLimit(view, distance, renderer->GetNode());
        for (const MaterialPtr& material : renderer->materials) {
            if (!IsSolid(material)) continue;
            MeshPlacer placer(*renderer->mesh, renderer->GetNode().WorldMatrix(), *material, vertices);
            const Vec4 eye = placer.ToLocal({view.eye, 1});
            for (const uint32_t triangle : patch->triangles) {
                if (placer.Faces(triangle, eye, speck))
                    batches.Add(placer, triangle, material->picture, patch->isGround);
            }
        }
    }
}

void Scenery::AddCasters(const Rect& area, std::vector<Vertex>& vertices, Indices& indices) const {
    for (const Piece& piece : pieces_) {
        const MeshRenderer& renderer = *piece.renderer;
        if (!renderer.castsShadow || renderer.nearestDistance > 0 || !piece.bounds.Shadow().Overlaps(area) ||
            std::ranges::none_of(renderer.materials, IsSolid)) {
            continue;
        }
        MeshPlacer placer(*renderer.mesh, renderer.GetNode().WorldMatrix(), *UnlitMaterial(), vertices);
        // With w at 0 this is a direction, which the node's position does not shift.
        const Vec4 toSun = placer.ToLocal({Daylight::kToSun, 0});
        for (const Patch& patch : piece.patches) {
            if (patch.isGround || !patch.bounds.Shadow().Overlaps(area)) continue;
            for (const uint32_t triangle : patch.triangles) {
                if (placer.Faces(triangle, toSun)) placer.Add(triangle, indices);
            }
        }
    }
}

Scenery::Piece Scenery::Cut(MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    const Mat4& toWorld = renderer.GetNode().WorldMatrix();
    // AddVisible draws the whole mesh in each solid material, so one opaque material is enough to
    // hide things. A mirroring matrix has a negative determinant and reverses the order of the
    // corners, so its triangles are not used as walls.
    const bool hides = std::ranges::any_of(renderer.materials, IsOpaque) && glm::determinant(toWorld) > 0;
    std::map<std::tuple<int, int, int, bool>, Patch> patches;
    for (uint32_t triangle = 0; triangle < mesh.indices.size(); triangle += 3) {
        Occlusion::Corners corners;
        Bounds bounds;
        for (uint32_t i = 0; i < 3; ++i) {
            corners[i] = toWorld * Vec4(mesh.vertices[mesh.indices[triangle + i]].position, 1);
            bounds.Include(corners[i]);
        }
        const bool isGround =
            bounds.lowest.y >= Daylight::kLowestGround && bounds.highest.y <= Daylight::kHighestGround;
        // Rounding down keeps cells equal on both sides of zero: a centre at (20, 5, -3) falls in
        // cell (2, 0, -1). Triangles are not split, so a patch may reach past its cell.
        const glm::ivec3 cell = glm::floor(bounds.Center() / kPatchSize);
        Patch& patch = patches[{cell.x, cell.y, cell.z, isGround}];
        patch.isGround = isGround;
        patch.bounds.Include(bounds.lowest);
        patch.bounds.Include(bounds.highest);
        patch.triangles.push_back(triangle);
        // A 4 by 3 m rectangle gives two triangles of 6, both large enough for walls; one of 2 by
        // 2 m gives two of 2, and neither counts.
        const float area = glm::length(glm::cross(corners[1] - corners[0], corners[2] - corners[0])) / 2;
        if (hides && !isGround && area >= kSmallestWall) patch.walls.push_back(corners);
    }

    Piece piece{renderer, Bounds{mesh.lowest, mesh.highest}.Transformed(toWorld)};
    piece.patches.reserve(patches.size());
    for (auto& [cell, patch] : patches) {
        // Things are built from the inside out. Drawn the other way round, what is covered costs next to nothing.
        std::ranges::reverse(patch.triangles);
        piece.patches.push_back(patch);
    }
    return piece;
}

}  // namespace courier::gl
