#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Scenery.h"

namespace courier::gl {

/// For each spot of ground around the eye, the height of the highest scenery on the ray from there to the sun. It is
/// drawn tile by tile as the eye travels, and wraps around, so neither its cost nor its detail depends on the size of
/// the town.
class ShadowMap {
public:
    static constexpr int kSize = 2560;               ///< Texels each way.
    static constexpr float kTexel = 0.08f;           ///< Metres.
    static constexpr float kBottom = -8, kTop = 56;  ///< The heights it tells apart.
    static constexpr float kReach = 88;              ///< Metres from the eye within which it can be relied on.

    explicit ShadowMap(Renderer::Statistics& statistics);

    void Forget() { held_.fill(std::nullopt); }
    /// Draws the tiles that have come within reach, and makes the map the shaders' `heights`.
    void Update(const Scenery& scenery, const Vec3& eye);

private:
    static constexpr int kTiles = 10;  ///< Each way.
    static constexpr int kTileTexels = kSize / kTiles;
    static constexpr float kTileMetres = kTileTexels * kTexel;

    void DrawTile(const Scenery& scenery, const Rect& area, Size2 slot);

    Program program_;
    Target target_;
    TriangleBuffer buffer_;
    std::vector<Vertex> vertices_;
    Indices indices_;
    std::array<std::optional<Size2>, kTiles * kTiles> held_;  ///< Which tile of the ground each slot shows.
};

}  // namespace courier::gl
