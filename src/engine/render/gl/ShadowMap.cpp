/*
 * Keeps a wrapping depth map of the scenery, and redraws only slots that hold another tile than
 * the eye's surroundings ask for. Update picks the tiles, DrawTile fills each from
 * Scenery::AddCasters, and held_ remembers what was drawn until Forget empties it.
 */
#include "engine/render/gl/ShadowMap.h"

namespace courier::gl {
namespace {

// Clamping flattens casters that are out of range; otherwise they would be clipped and cast
// nothing.
constexpr const char* kVertexShader = R"(
uniform vec2 tileCenter;
uniform float tileSize;
void main() {
    float height = clamp(HeightCode(position.y), 0.0, 1.0);
    gl_Position = vec4((OnGround(position).xz - tileCenter) * 2.0 / tileSize, height * 2.0 - 1.0, 1.0);
})";

}  // namespace

ShadowMap::ShadowMap(Renderer::Statistics& statistics)
    : program_(kVertexShader, "void main() {}"),
      target_(Size2(kSize), GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT),
      buffer_(statistics) {
    // Both calls act on the bound texture, so target_ must have left its own bound.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    SetWrap(GL_REPEAT);
}

void ShadowMap::Update(const Scenery& scenery, const Vec3& eye) {
    // Tiles beyond reach are not needed yet: one a frame keeps ahead of any bike without a hitch.
    int spare = 1, drawn = 0;
    // Centred on the nearest tile corner, the map extends at least 4.5 tiles, or 92 m, from the
    // eye on each side, which is more than kReach.
    const Size2 corner = Size2(glm::round(Flat(eye) / kTileMetres)) - kTiles / 2;
    for (int i = 0; i < kTiles * kTiles; ++i) {
        const Size2 tile = corner + Size2(i % kTiles, i / kTiles);
        // The remainder of a negative tile is negative or zero, hence the second step: -3 gives 7,
        // as 17 does.
        const Size2 slot = (tile % kTiles + kTiles) % kTiles;
        std::optional<Size2>& held = held_[size_t(slot.y * kTiles + slot.x)];
        if (held == tile) continue;
        const Rect area{Vec2(tile) * kTileMetres, Vec2(tile + 1) * kTileMetres};
        const bool needed = !held || area.Grown(kReach).Contains(Flat(eye));
        if (!needed && spare-- <= 0) continue;
        DrawTile(scenery, area, slot);
        held = tile;
        // Else a software driver would queue the whole map before it drew any of it, and keep the memory.
        if (++drawn % kTiles == 0) glFinish();
    }
    Bind(Unit::Heights, target_.texture);
}

void ShadowMap::DrawTile(const Scenery& scenery, const Rect& area, Size2 slot) {
    const Enabled depthTest(GL_DEPTH_TEST), scissorTest(GL_SCISSOR_TEST);
    const Size2 origin = slot * kTileTexels;
    target_.DrawInto();
    glViewport(origin.x, origin.y, kTileTexels, kTileTexels);
    glScissor(origin.x, origin.y, kTileTexels, kTileTexels);
    // Clearing ignores the viewport; only the scissor keeps the other tiles intact.
    glClear(GL_DEPTH_BUFFER_BIT);
    program_.Use();
    program_.Set("tileCenter", area.Center());
    program_.Set("tileSize", kTileMetres);
    vertices_.clear();
    indices_.clear();
    scenery.AddCasters(area, vertices_, indices_);
    buffer_.Fill(vertices_);
    buffer_.Draw(indices_);
}

}  // namespace courier::gl
