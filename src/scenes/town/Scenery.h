#pragma once

#include <map>

#include "engine/render/Material.h"
#include "scenes/town/Plot.h"
#include "scenes/town/Signs.h"
#include "scenes/town/Town.h"

namespace courier::Town {

/// The town under construction. It sorts what is built into chunks, so that a frame costs only what is in view.
class Scenery {
public:
    Scenery(World& world, const TownPlan& townPlan);

    /// A plot on the pavement's level.
    Plot At(Vec2 position, float yaw = 0, float scale = 1);
    /// A plot for the sea and the hills, which come in larger chunks and have no near detail.
    Plot Backdrop(const Vec3& position, float yaw = 0, float scale = 1);

    /// A box that stands on `foot`.
    void AddCollider(const Vec3& foot, const Vec3& size, float yaw, int layer);
    /// An upright post, round, that stands on `foot`.
    void AddPost(const Vec3& foot, float radius, float height, int layer);
    /// Something to stand on, whose top is centred on `surface`.
    void AddGround(const Vec3& surface, Vec2 size, float yaw = 0);
    /// A ball that only the camera keeps out of.
    void AddCameraBall(const Vec3& center, float radius);

    /// Turns the chunks into renderers.
    void Finish();

    const TownPlan& plan;
    const Signs signs;
    Random random;  ///< The town's own, so that it looks the same whatever the game's seed.
    TownFooting footing;

private:
    using Chunks = std::map<std::pair<int, int>, Chunk>;

    void AddBox(const Vec3& origin, const Vec3& center, const Vec3& size, float yaw, int layer);
    void FinishChunks(Chunks& chunks, float chunkSize, const MaterialPtr& lettering);

    Node& meshes_;
    Node& colliders_;
    Chunks streets_, backdrop_;
};

}  // namespace courier::Town
