/*
 * Provides a world with flat ground and bikes that are complete enough to ride: body, collider,
 * two wheels and an engine sound. Tests add bikes while the world is being built and then move
 * them with HoldSpeed, which sets the speed directly instead of going through the controls.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/WheelCollider.h"
#include "game/bike/SimpleBikeController.h"
#include "support/Stepping.h"

namespace courier {

/// Bikes with the default tuning, on level ground.
struct BikeFixture : testing::Test {
    World world;

    // The box is 1 high and centred at -0.5, so its top lies at height 0.
    BikeFixture() { world.CreateNode("Ground", {0, -0.5f, 0}).Add<Collider>().AsBox(Vec3(0), {2000, 1, 2000}); }

    /// For use inside World::Build.
    SimpleBikeController& AddBike(const char* name = "Bike", float x = 0) {
        Node& root = world.CreateNode(name, {x, 0.6f, 0});
        RigidBody& body = root.Add<RigidBody>();
        body.mass = 180;
        body.gyrationRadius = Vec3(0.7f);
        root.Add<Collider>().AsBox(kUp * 0.2f, {0.6f, 1, 2});
        SimpleBikeController& bike = root.Add<SimpleBikeController>();
        bike.frontWheelCollider = root.CreateChild("Front", {0, -0.25f, 0.65f}).Add<WheelCollider>();
        bike.rearWheelCollider = root.CreateChild("Rear", {0, -0.25f, -0.65f}).Add<WheelCollider>();
        bike.engineSource = root.Add<AudioSource>();
        bike.engineSource->clip = Hum();
        return bike;
    }

    // All samples are zero, so the clip is silent.
    static AudioClipPtr Hum() { return std::make_shared<AudioClip>(AudioClip{.samples = std::vector<int16_t>(4410)}); }

    /// Runs physics steps, at the start of each of which the bike has that forward speed.
    void HoldSpeed(SimpleBikeController& bike, float speed, float seconds = 1.5f) {
        Node& node = bike.GetNode();
        // A part of a step counts as a whole one. The velocity is set anew each time because the
        // simulation may change it.
        for (int step = 0; step < seconds / Clock::kPhysicsStep; ++step) {
            node.Get<RigidBody>()->SetVelocity(node.Forward() * speed);
            // The tiny surplus keeps rounding from leaving the time just short of a physics step.
            world.Step(Clock::kPhysicsStep + 1e-6f);
        }
    }
};

}  // namespace courier
