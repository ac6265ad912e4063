#include "scenes/town/Scenery.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "scenes/town/SignSharpener.h"

namespace courier::Town {
namespace {

constexpr uint64_t kSeed = 11;
constexpr float kStreetChunk = 24, kBackdropChunk = 160;
// Metres from the camera to the middle of a chunk.
constexpr float kDetailSight = 80, kLetteringSight = 170, kAnySight = 1e9f;

std::pair<int, int> CellOf(Vec2 position, float chunkSize) {
    return {RoundToInt(position.x / chunkSize), RoundToInt(position.y / chunkSize)};
}

}  // namespace

Scenery::Scenery(World& world, const TownPlan& townPlan)
    : plan(townPlan),
      signs(townPlan, Signs::SharpnessFor(world.Use<Screen>().RenderSize())),
      random(kSeed),
      meshes_(world.CreateNode("Town")),
      colliders_(meshes_.CreateChild("Colliders")) {
    world.Use<Physics>().castOnlyLayers |= MaskOf(Layers::kCameraOnly);
}

Plot Scenery::At(Vec2 position, float yaw, float scale) {
    Chunk& chunk = streets_[CellOf(position, kStreetChunk)];
    return {*this, chunk, Mat4(1), AtHeight(position, TownPlan::kPavementHeight), yaw, scale};
}

Plot Scenery::Backdrop(const Vec3& position, float yaw, float scale) {
    return {*this, backdrop_[CellOf(Flat(position), kBackdropChunk)], Mat4(1), position, yaw, scale};
}

void Scenery::AddCollider(const Vec3& foot, const Vec3& size, float yaw, int layer) {
    AddBox(foot, {0, size.y / 2, 0}, size, yaw, layer);
}

void Scenery::AddPost(const Vec3& foot, float radius, float height, int layer) {
    Node& node = colliders_.CreateChild("Post", foot);
    node.layer = layer;
    node.Add<Collider>().AsCapsule(kUp * (height / 2), radius, height).isStatic = true;
}

void Scenery::AddGround(const Vec3& surface, Vec2 size, float yaw) {
    constexpr float kThickness = 4;  // Nothing falls this far in one step.
    AddBox(surface, {0, -kThickness / 2, 0}, AtHeight(size, kThickness), yaw, Layers::kGround);
}

void Scenery::AddCameraBall(const Vec3& center, float radius) {
    Node& node = colliders_.CreateChild("Camera volume", center);
    node.layer = Layers::kCameraOnly;
    node.Add<Collider>().AsSphere(Vec3(0), radius).isStatic = true;
}

void Scenery::AddBox(const Vec3& origin, const Vec3& center, const Vec3& size, float yaw, int layer) {
    const char* name = layer == Layers::kGround ? "Ground" : layer == Layers::kBarrier ? "Barrier" : "Obstacle";
    Node& node = colliders_.CreateChild(name, origin, Euler(0, yaw, 0));
    node.layer = layer;
    node.Add<Collider>().AsBox(center, size).isStatic = true;
}

void Scenery::Finish() {
    // Unlit, so that signs and shop windows read well on the shady side too.
    const MaterialPtr lettering =
        std::make_shared<Material>(Material{.shading = Material::Shading::Unlit, .picture = signs.Picture()});
    FinishChunks(streets_, kStreetChunk, lettering);
    FinishChunks(backdrop_, kBackdropChunk, lettering);
    meshes_.Add<SignSharpener>(signs);
}

void Scenery::FinishChunks(Chunks& chunks, float chunkSize, const MaterialPtr& lettering) {
    for (auto& [cell, chunk] : chunks) {
        Node& middle = meshes_.CreateChild("Chunk", Vec3(cell.first, 0, cell.second) * chunkSize);
        const auto add = [&](MeshBuilder& mesh, const MaterialPtr& material, Vec2 range, bool castsShadow) {
            if (mesh.IsEmpty()) return;
            auto& renderer = meshes_.CreateChild("Mesh").Add<MeshRenderer>(mesh.Finish(), material);
            renderer.isStatic = true;
            renderer.castsShadow = castsShadow;
            renderer.nearestDistance = range.x;
            renderer.farthestDistance = range.y;
            renderer.distanceFrom = &middle;
        };
        add(chunk.body, LitMaterial(), {0, kAnySight}, true);
        add(chunk.detail, LitMaterial(), {0, kDetailSight}, true);
        add(chunk.distant, LitMaterial(), {kDetailSight, kAnySight}, false);
        add(chunk.lettering, lettering, {0, kLetteringSight}, false);
    }
}

}  // namespace courier::Town
