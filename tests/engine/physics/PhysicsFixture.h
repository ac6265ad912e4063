/*
 * Gives physics tests a world with level ground and builders for boxes, a character and a crate.
 * The fields are initialised in order, so the world and its physics exist before the ground is
 * built in them.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/CharacterBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/Stepping.h"

namespace courier {

/// A world with level ground at height 0.
struct PhysicsFixture : testing::Test {
    World world;
    Physics& physics = world.Use<Physics>();
    // Centred half its height below zero, which puts the top face at 0.
    Collider& ground = Block({0, -0.5f, 0}, {600, 1, 600});

    Collider& Block(const Vec3& center, const Vec3& size, bool isStatic = true, float yaw = 0) {
        Collider& block = world.CreateNode("Block", center, Euler(0, yaw, 0)).Add<Collider>().AsBox(Vec3(0), size);
        block.isStatic = isStatic;
        return block;
    }

    CharacterBody& Character(const Vec3& feet) {
        CharacterBody& body = world.CreateNode("Character", feet).Add<CharacterBody>();
        // The centre is half the height above the node, so the node's position is at the feet.
        body.AsCapsule({0, 0.9f, 0}, 0.3f, 1.8f);
        return body;
    }

    RigidBody& Crate(const Vec3& center) {
        Node& node = world.CreateNode("Crate", center);
        node.Add<Collider>().AsBox(Vec3(0), Vec3(0.5f));
        return node.Add<RigidBody>();
    }
};

}  // namespace courier
