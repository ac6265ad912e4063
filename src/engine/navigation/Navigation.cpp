/*
 * Builds a Detour navigation mesh from a grid of walkable cells and finds walks on it. Build cuts
 * the grid into square tiles, has Recast turn each into convex polygons and adds those to the
 * mesh, which links neighbouring tiles. FindPath snaps both ends onto the mesh, finds a chain of
 * polygons between them and pulls it tight into corners. Build must come first, as there are no
 * paths without a state, and calling it again replaces the old one.
 */
#include "engine/navigation/Navigation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>
#include <stdexcept>

#include "engine/navigation/WalkableGrid.h"

namespace courier {
namespace {

constexpr float kCell = WalkableGrid::kCell;
constexpr int kTileCells = 64;
constexpr int kBorderCells = 2;
constexpr int kLongestPath = 1024;  ///< Polygons.
constexpr int kSearchNodes = 8192;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// One tile's walkable cells as convex polygons. The ground is level, so it is a heightfield one span thick.
Owned<rcPolyMesh> BuildPolygons(const WalkableGrid& grid, Size2 tile, float height) {
    constexpr int kSide = kTileCells + 2 * kBorderCells;
    // The border overlaps the neighbouring tiles, so that regions are cut cleanly at the tile's
    // edge and can be joined there. Tile 1 starts at cell 64 - 2 = 62 and reads 68 cells each way.
    const Size2 first = tile * kTileCells - kBorderCells;
    // The floor span fills the lowest cell, from 0 to 1, so starting one cell lower puts its top
    // at the ground's height.
    const Vec3 lowest = AtHeight(grid.Origin() + Vec2(first) * kCell, height - kCell);
    const Vec3 highest = lowest + Vec3(kSide * kCell);

    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *field, kSide, kSide, &lowest.x, &highest.x, kCell, kCell);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (grid.IsWalkable(first + Size2(x, y))) rcAddSpan(&context, *field, x, y, 0, 1, RC_WALKABLE_AREA, 1);
        }
    }

    const Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const bool built = rcBuildCompactHeightfield(&context, 3, 1, *field, *compact) &&
                       rcBuildLayerRegions(&context, *compact, kBorderCells, 16) &&
                       rcBuildContours(&context, *compact, 0.7f, 0, *contours) && contours->nconts > 0 &&
                       rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0;
    // A tile with nothing to walk on ends here as well, since it has no contours. Build leaves
    // such a tile out.
    if (!built) polygons.reset();
    return polygons;
}

void AddTile(dtNavMesh& mesh, rcPolyMesh& polygons, Size2 tile) {
    // The default query filter passes over polygons that have no flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = tile.x;
    params.tileY = tile.y;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.walkableClimb = params.cs = params.ch = kCell;

    unsigned char* data = nullptr;
    int size = 0;
    // Once added, the data belongs to the mesh, which frees it with the tile. If adding fails, it
    // is still ours to free.
    if (dtCreateNavMeshData(&params, &data, &size) &&
        dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
    }
}

}  // namespace

struct Navigation::State {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;

    /// Moves the point onto the mesh, if that is near. 0 if it is not.
    dtPolyRef Snap(Vec3& point) const {
        const Vec3 reach(3, 5, 3), wanted = point;
        dtPolyRef polygon = 0;
        // Leaves the point as it was when no polygon lies within reach: 3 metres along each ground
        // axis and 5 up or down.
        query.findNearestPoly(&wanted.x, &reach.x, &filter, &polygon, &point.x);
        return polygon;
    }
};

Navigation::Navigation() = default;
// Defined here because destroying the state needs its full type, which the header only declares.
Navigation::~Navigation() = default;

void Navigation::Build(std::span<const Rect> ground, std::span<const std::vector<Vec2>> obstacles, float height) {
    const WalkableGrid grid(ground, obstacles);
    // Rounds down and adds one, so a partly filled last tile counts: 130 cells need 130 / 64 + 1 =
    // 3 tiles.
    const Size2 tiles = grid.Size() / kTileCells + 1;
    const dtNavMeshParams params{.orig = {grid.Origin().x, height, grid.Origin().y},
                                 .tileWidth = kTileCells * kCell,
                                 .tileHeight = kTileCells * kCell,
                                 .maxTiles = tiles.x * tiles.y,
                                 .maxPolys = 512};
    state_ = std::make_unique<State>();
    // A polygon reference packs tile and polygon numbers into one integer, so too many tiles make
    // this fail.
    if (dtStatusFailed(state_->mesh.init(&params))) throw std::runtime_error("the town is too large to find paths in");
    for (int y = 0; y < tiles.y; ++y) {
        for (int x = 0; x < tiles.x; ++x) {
            if (const auto polygons = BuildPolygons(grid, {x, y}, height)) AddTile(state_->mesh, *polygons, {x, y});
        }
    }
    // The query keeps the mesh's address, which holds because the state lives on the heap.
    state_->query.init(&state_->mesh, kSearchNodes);
}

std::vector<Vec3> Navigation::FindPath(const Vec3& from, const Vec3& to) const {
    if (!state_) return {};
    Vec3 start = from, end = to;
    const dtPolyRef first = state_->Snap(start), last = state_->Snap(end);
    if (!first || !last) return {};

    std::array<dtPolyRef, kLongestPath> polygons;
    int count = 0;
    state_->query.findPath(first, last, &start.x, &end.x, &state_->filter, polygons.data(), &count, kLongestPath);
    // Detour gives a partial path when the goal is out of reach or the buffer is full, so the last
    // polygon has to be checked.
    if (count == 0 || polygons[count - 1] != last) return {};

    // A walk through n polygons crosses n - 1 shared edges and turns at most once at each, which
    // with both ends makes n + 1 corners.
    std::vector<Vec3> corners(count + 1);
    state_->query.findStraightPath(&start.x, &end.x, polygons.data(), count, &corners[0].x, nullptr, nullptr, &count,
                                   int(corners.size()));
    corners.resize(count);
    return corners;
}

}  // namespace courier
