/*
 * Sets up a small world in which tests can walk, ride and buy bikes without the real town. Start
 * builds the scene in one go and fills the pointers that tests use afterwards, so it must run
 * before Bike, Inputs or Mount. The private helpers make the rigs and bikes with just the parts
 * that the controllers are given here, and StandsAt checks where something ended up.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/CharacterBody.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/bike/BikeRig.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/economy/BikeSelectionManager.h"
#include "game/flow/FirstPersonController.h"
#include "game/flow/GameManager.h"
#include "game/flow/MobileInputTarget.h"
#include "game/flow/ThirdPersonController.h"
#include "platform/Preferences.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"

namespace courier {

/// A floor with both on-foot rigs, a message line and a shop of three bikes, of which only the second is owned.
class PlayerStage : public testing::Test {
protected:
    /// Builds the stage, with whatever `extras` adds to it, and lets everything settle.
    void Start(const std::function<void()>& extras = [] {}) {
        world.Build([&] {
            // The box is 1 high with its centre at -0.5, so its top lies at height 0, where the
            // rigs and bikes stand.
            world.CreateNode("Floor").Add<Collider>().AsBox({0, -0.5f, 0}, {400, 1, 400});
            camera = &world.CreateNode("Camera");
            camera->tag = "MainCamera";
            Add<MobileInputTarget>();
            Add<OrderAlertHUD>().mountBikeText = message = &Add<Text>();
            game = &Add<GameManager>();
            // The manager gets the rig's node, while the stage keeps the controller on it.
            game->playerTPS = (third = &AddRig<Ramblekit::ThirdPersonController>())->GetNode();
            game->playerFPS = (first = &AddRig<Ramblekit::FirstPersonController>())->GetNode();
            game->ridePromptUI = world.CreateNode("Ride prompt");
            shop = &Add<BikeSelectionManager>();
            // The bikes stand 10 apart along x. Only "b" has defaultUnlocked, which is why Bike()
            // picks index 1 by default.
            shop->bikes = {{.id = "a", .bike = AddBike(10), .price = 300},
                           {.id = "b", .bike = AddBike(20), .defaultUnlocked = true},
                           {.id = "c", .bike = AddBike(30), .price = 80, .displayName = "Comet"}};
            // Runs last but within the same Build, so extras can already use game, shop and
            // Bike().
            extras();
        });
        Advance(world, 0.1f);
    }

    template <class T>
    T& Add() {
        return world.CreateNode("Part").Add<T>();
    }
    SimpleBikeController& Bike(size_t index = 1) { return *shop->bikes[index].bike; }
    static Ramblekit::RamblekitInputs& Inputs() { return *MobileInputTarget::Current(); }
    void Mount() {
        // Puts the current bike in range directly, so a test need not walk the player up to it
        // first.
        game->SetBikeInRange(game->currentBike);
        game->TryMountBikeInRange();
    }

    LogCapture log;
    World world;
    // Null until Start has run. The World owns what these point to.
    Node* camera = nullptr;
    Text* message = nullptr;
    GameManager* game = nullptr;
    BikeSelectionManager* shop = nullptr;
    Ramblekit::ThirdPersonController* third = nullptr;
    Ramblekit::FirstPersonController* first = nullptr;

private:
    template <class Controller>
    Controller& AddRig() {
        Node& rig = world.CreateNode("Rig");
        rig.layer = 1;
        // Centred at half its height of 1.8, so the feet are at the node's origin.
        rig.Add<CharacterBody>().AsCapsule({0, 0.9f, 0}, 0.3f, 1.8f);
        rig.Add<ActionInput>();
        rig.Add<Ramblekit::RamblekitInputs>();
        auto& controller = rig.Add<Controller>();
        // Only layer 0 is ground. The rig itself is on layer 1, so it cannot take its own capsule
        // for the floor.
        controller.GroundLayers = MaskOf(0);
        controller.LenswrightCameraTarget = rig.CreateChild("Camera target", kUp, Euler(10, 0, 0));
        return controller;
    }

    SimpleBikeController& AddBike(float x) {
        Node& node = world.CreateNode("Bike", {x, 0, 0});
        node.tag = "Bike";
        node.Add<Collider>().AsBox({0, 0.5f, 0}, Vec3(1));
        node.Add<RigidBody>();
        node.Add<BikeRig>().riderTps = node.CreateChild("Rider");
        auto& bike = node.Add<SimpleBikeController>();
        // Two to the side of the bike: for the owned one at x 20, this is x 18, clear of its box,
        // which ends at 19.5.
        bike.dismountPoint = node.CreateChild("Dismount point", {-2, 0, 0});
        return bike;
    }
};

// Compares the place on the ground plane and ignores height. The result carries the actual
// position, so a failed expectation shows where the node was.
inline testing::AssertionResult StandsAt(const Node& node, Vec2 place) {
    const Vec2 actual = Flat(node.Position());
    if (glm::distance(actual, place) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << node.name << " stands at " << actual.x << ", " << actual.y;
}

}  // namespace courier
