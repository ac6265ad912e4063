/*
 * Checks the switches between walking and riding, the change of view, pausing with its black cut,
 * and the respawn at pickup points. The player stage supplies the game, two player rigs and the
 * bikes; tests call the game's actions and compare poses, active nodes and messages. The
 * checkpoint tests add two pickup points and a route manager, then place the player from the
 * stored pickup index, which is read at launch and again on reset.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/delivery/DeliveryRouteManager.h"
#include "game/delivery/OrderSpawnPoint.h"
#include "game/flow/ScreenFader.h"
#include "game/flow/SpawnCheckpoint.h"
#include "support/PlayerStage.h"

namespace courier {

namespace {

using GameManagerTest = PlayerStage;

TEST_F(GameManagerTest, ChangingTheViewOnFootHandsPoseAndTouchesToTheOtherRig) {
    Start();
    game->playerTPS->SetPose({3, 0, 4}, Euler(0, 70, 0));
    // The reference is taken before the switch, because Inputs() afterwards returns the other
    // rig's.
    Ramblekit::RamblekitInputs& before = Inputs();
    before.move = {0, 1};

    game->ToggleView();
    EXPECT_FALSE(game->playerTPS->IsActive());
    EXPECT_TRUE(game->playerFPS->IsActive());
    EXPECT_TRUE(StandsAt(*game->playerFPS, {3, 4}));
    EXPECT_NEAR(game->playerFPS->Yaw(), 70, 0.01f);
    // The touch held on the old rig is cleared, or that rig would still have it when shown again.
    EXPECT_EQ(before.move, Vec2(0));
    EXPECT_EQ(&Inputs().GetNode(), game->playerFPS);
}

TEST_F(GameManagerTest, MountsOnlyTheBikeInRange) {
    Start();
    game->TryMountBikeInRange();
    EXPECT_TRUE(log.Has("No bike in range"));

    game->SetBikeInRange(&Bike());
    // Clearing a different bike must not drop the one in range.
    game->ClearBikeInRange(&Bike(0));
    EXPECT_TRUE(game->ridePromptUI->IsActive());
    game->TryMountBikeInRange();
    EXPECT_TRUE(game->IsPlayerOnBike());
    EXPECT_TRUE(Bike().controlsEnabled);
    EXPECT_TRUE(Bike().GetNode().FindChild("Rider")->IsActive());
    EXPECT_FALSE(game->playerTPS->IsActive());

    // While riding, a bike reported in range must not bring up the prompt.
    game->SetBikeInRange(&Bike());
    EXPECT_FALSE(game->ridePromptUI->IsActive());
}

TEST_F(GameManagerTest, GetsOffOnlyAtAStandstillAndKeepsTheView) {
    Start();
    Mount();
    game->ToggleView();
    auto& body = *Bike().GetNode().Get<RigidBody>();
    // Forwards or backwards, 0.31 is too fast to get off. Below, 0.29 is slow enough, so the limit
    // lies between the two and ignores direction.
    for (float speed : {0.31f, -0.31f}) {
        body.SetVelocity(kForward * speed);
        game->RequestUnequipBike();
        EXPECT_TRUE(game->IsPlayerOnBike());
    }
    EXPECT_EQ(message->text, "Bike must stop before dismounting");

    body.SetVelocity(kForward * 0.29f);
    game->RequestUnequipBike();
    EXPECT_FALSE(game->IsPlayerOnBike());
    EXPECT_FALSE(Bike().controlsEnabled);
    EXPECT_TRUE(game->playerFPS->IsActive());
    // The view chosen during the ride decides which rig is put down.
    EXPECT_TRUE(StandsAt(*game->playerFPS, {18, 0}));
}

TEST_F(GameManagerTest, ARunnerWhoMountsGetsOffStandingStill) {
    Start();
    // The stick is still held when the rider mounts. If that input survived the ride, the rig
    // would walk away in the second after getting off.
    Inputs().move = {0, 1};
    Advance(world, 1);
    Mount();
    game->RequestUnequipBike();
    Advance(world, 1);
    EXPECT_TRUE(StandsAt(*game->playerTPS, {18, 0}));
}

TEST_F(GameManagerTest, RidingWithoutABikeFallsBackToWalking) {
    Start();
    // With no current bike the request to ride is logged and undone, so the player is not left
    // without an active rig.
    game->SetCurrentBike(nullptr);
    game->SetGameplayState(GameManager::GameplayState::Bike);
    EXPECT_TRUE(log.Has("ApplyBikeState: No currentBike set!"));
    EXPECT_FALSE(game->IsPlayerOnBike());
    EXPECT_TRUE(game->playerTPS->IsActive());
}

TEST_F(GameManagerTest, TheBlackCutClearsWhileThePauseLasts) {
    Image* overlay = nullptr;
    Start([&] { (overlay = &Add<Image>())->GetNode().Add<ScreenFader>(); });
    // The pause comes first, so the fade that mounting sets off must run on real time.
    game->OpenSettings();
    Mount();
    Advance(world, 0.12f);
    EXPECT_EQ(overlay->color.a, 1);
    // 0.12 s in, the overlay is fully black; at 0.27 s it is about half clear, and by 0.47 s its
    // node is switched off.
    Advance(world, 0.15f);
    EXPECT_NEAR(overlay->color.a, 0.5f, 0.2f);
    Advance(world, 0.2f);
    EXPECT_FALSE(overlay->GetNode().IsActive());

    EXPECT_EQ(world.GetClock().TimeScale(), 0);
    game->CloseBikeSelection();
    EXPECT_EQ(world.GetClock().TimeScale(), 1) << "pauses do not nest";
}

/// Point 0 faces east and has no markers; point 1 has one for the player only.
class SpawnCheckpointTest : public PlayerStage {
protected:
    void Launch() {
        Start([&] {
            Node& bare = world.CreateNode("Bare point", {50, 0, 50}, Euler(0, 90, 0));
            Node& marked = world.CreateNode("Marked point", {-50, 0, 0});
            // The marker sits 9 m ahead of its point, at (-50, 9) on the ground. The bike has no
            // marker here and uses its default offset.
            marked.Add<OrderSpawnPoint>().playerSpawn = marked.CreateChild("Player spawn", {0, 0, 9});
            auto& routes = Add<DeliveryRouteManager>();
            routes.pickupPoints = {bare, marked};
            Add<SpawnCheckpoint>().routeManager = routes;
        });
    }
};

TEST_F(SpawnCheckpointTest, AFirstLaunchStartsAtTheFirstPointWithTheCameraBehind) {
    Launch();
    EXPECT_EQ(Prefs().GetInt("NEXT_PICKUP_INDEX", -1), 0);
    // The default place for the bike is 1.2 m right and 0.5 m forward of the point. Facing east,
    // forward is +X and right is -Z, so (50, 50) becomes (50.5, 48.8). The player's place, 0.3 m
    // right and 0.5 m back, becomes (49.5, 49.7) the same way.
    EXPECT_TRUE(StandsAt(Bike().GetNode(), {50.5f, 48.8f}));
    EXPECT_TRUE(StandsAt(*game->playerTPS, {49.5f, 49.7f}));
    EXPECT_NEAR(third->LenswrightCameraTarget->Yaw(), 90, 0.01f);
}

TEST_F(SpawnCheckpointTest, AResetOnFootUsesTheMarkersThatThereAre) {
    Launch();
    SpawnCheckpoint::SaveNextPickupIndex(1);
    game->OnResetPressed();
    // This point is not turned, so the same offset gives -50 + 1.2 and 0 + 0.5.
    EXPECT_TRUE(StandsAt(Bike().GetNode(), {-48.8f, 0.5f}));
    EXPECT_TRUE(StandsAt(*game->playerTPS, {-50, 9}));
    // The hidden rig is moved as well, so both stand at the marker.
    EXPECT_TRUE(StandsAt(*game->playerFPS, {-50, 9}));
}

TEST_F(SpawnCheckpointTest, AResetWhileRidingStopsAndMovesOnlyTheBikeAndKeepsItsEngineRunning) {
    Launch();
    auto& engine = Bike().GetNode().Add<AudioSource>();
    engine.clip = std::make_shared<AudioClip>(AudioClip{.samples = std::vector<int16_t>(44100)});
    // The engine sound is assigned before mounting, so the ride starts with it in place.
    Bike().engineSource = engine;
    Mount();
    Bike().GetNode().Get<RigidBody>()->SetVelocity({8, 0, 0});
    SpawnCheckpoint::SaveNextPickupIndex(1);

    game->OnResetPressed();
    EXPECT_TRUE(game->IsPlayerOnBike());
    EXPECT_TRUE(StandsAt(Bike().GetNode(), {-48.8f, 0.5f}));
    EXPECT_EQ(Bike().CurrentSpeed(), 0);
    EXPECT_TRUE(engine.IsPlaying());
    // The hidden walker stays where the launch put it.
    EXPECT_TRUE(StandsAt(*game->playerTPS, {49.5f, 49.7f}));
}

TEST_F(SpawnCheckpointTest, AnIndexPastTheLastPointMovesNothingAndIsKept) {
    // There are two points, 0 and 1, so 2 is the first index out of range. Launch and reset both
    // leave the player at the origin, and the stored index is not corrected.
    Prefs().SetInt("NEXT_PICKUP_INDEX", 2);
    Launch();
    game->OnResetPressed();
    EXPECT_TRUE(StandsAt(*game->playerTPS, {0, 0}));
    EXPECT_EQ(Prefs().GetInt("NEXT_PICKUP_INDEX"), 2);
}

}  // namespace

}  // namespace courier
