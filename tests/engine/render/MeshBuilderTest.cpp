/*
 * Builds each kind of solid and compares the volume its triangles enclose with one worked out by
 * hand. Each solid is built once plainly, and then again under a mirroring placement and beside
 * itself, so that placing, appending and reuse of the builder are covered by the same sum.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace courier {
namespace {

/// The volume that the faces enclose, which comes out right only if they are all there and all point outwards.
float VolumeOf(const Mesh& mesh) {
    // The sum over a closed mesh is the same from any point, so an odd one helps a missing face to
    // show.
    const Vec3 origin(0.3f, -7, 2);
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t c) { return mesh.vertices[mesh.indices[i + c]].position - origin; };
        // The cross product is twice the triangle's area, hence the division by 6 for a
        // tetrahedron, and its sign follows the winding.
        const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        EXPECT_GT(glm::dot(glm::normalize(area), mesh.vertices[mesh.indices[i]].normal.Unpacked()), 0.98f);
        volume += glm::dot(corner(0), area) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
    const std::vector<Vec2> hook{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::vector<Vec2> hookBackwards(hook.rbegin(), hook.rend());
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        float volume;
    } solids[] = {
        {"box",
         [](auto& b) {
             b.Box({1, 2, 3}, {1, 2, 3}, kWhite);
         },
         6},
        {"bevelled box",
         [](auto& b) {
             // The cube of 8 loses 12 × 0.125 along its edges and 8 × 0.104 at its corners.
             b.BeveledBox({1, 2, 3}, Vec3(2), 0.5f, kWhite);
         },
         5.667f},
        {"roof",
         [](auto& b) {
             b.TaperedBox({0, 1, 0}, {2, 4}, {2, 0}, 1, kWhite);
         },
         4},
        {"rod",
         [](auto& b) {
             // Four sides on a radius of 1 make a square of area 2, here 2 long.
             b.Rod({0, 0, 3}, {0, 0, 1}, 1, 1, kWhite, 4);
         },
         4},
        {"cone",
         [](auto& b) {
             b.Rod({0, 0, 0}, {3, 0, 0}, 1, 0, kWhite, 4);
         },
         2},
        {"ball",
         [](auto& b) {
             // Four segments and two rings make an octahedron, whose volume is 4/3 × 1 × 2 × 3 =
             // 8.
             b.Ball({1, 0, 0}, {1, 2, 3}, kWhite, 4, 2);
         },
         8},
        {"hook", [&](auto& b) { b.Extrude(Vec3(0), hook, 2, kWhite); }, 12},
        {"hook, listed backwards", [&](auto& b) { b.Extrude(Vec3(0), hookBackwards, 2, kWhite); }, 12},
    };
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.name);
        MeshBuilder builder;
        solid.build(builder);
        const MeshPtr plain = builder.Finish();
        EXPECT_NEAR(VolumeOf(*plain), solid.volume, 0.01f);
        {
            // The scale doubles the volume and mirrors it, so the winding has to be turned back.
            // Two solids inside this scope count 4 and the one after it 1, which makes 5.
            const auto mirrored = builder.Place({5, 0, 0}, Euler(20, 30, 40), {-2, 1, 1});
            solid.build(builder);
            builder.Append(*plain);
        }
        solid.build(builder);
        EXPECT_NEAR(VolumeOf(*builder.Finish()), 5 * solid.volume, 0.05f);
    }
}

}  // namespace
}  // namespace courier
