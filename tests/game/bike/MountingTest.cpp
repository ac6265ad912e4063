/*
 * Mounting is checked from the outside here: a world with two bikes is built, the player is moved
 * or mounted, and the results are read from the game, the bike's outline, its rig and the guide
 * line. Zones and followers react while the world is stepped, so most checks come after an
 * Advance. Only the second bike carries the trigger, outline and rig, which lets the first serve
 * as a bare rival. The last test needs none of this and works on a single mesh.
 */
#include "engine/physics/CharacterBody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/WorldLine.h"
#include "game/bike/BikeFixture.h"
#include "game/bike/BikeInteractTrigger_Outline.h"
#include "game/bike/BikeInteractable.h"
#include "game/bike/BikeRig.h"
#include "game/bike/DrawAndStopInputs.h"
#include "game/bike/OutlineHighlighter.h"
#include "game/delivery/InteractableOutlineGroup.h"
#include "game/delivery/NavmeshPathDraw.h"
#include "support/LogCapture.h"

namespace courier {
namespace {

struct Mounting : BikeFixture {
    GameManager* game = nullptr;
    SimpleBikeController *first = nullptr, *second = nullptr;
    BikeRig* rig = nullptr;
    InteractableOutlineGroup* outline = nullptr;
    NavmeshPathDraw* line = nullptr;

    // The player starts at x -20, well outside the second bike's zone, so no bike is in range when
    // a test begins.
    Mounting() {
        world.Build([&] {
            game = &world.CreateNode("Game").Add<GameManager>();
            Node& player = world.CreateNode("Player", {-20, 0, 0});
            player.tag = "Player";
            player.Add<CharacterBody>().AsCapsule({0, 0.9f, 0}, 0.3f, 1.8f);
            player.Add<WorldLine>();
            line = &player.Add<NavmeshPathDraw>();
            player.Add<DrawAndStopInputs>();
            game->playerTPS = player;

            first = &AddBike("First", 5);
            second = &AddBike("Second", 30);
            Node& root = second->GetNode();
            root.Add<Collider>().AsSphere(Vec3(0), 2).isTrigger = true;
            root.Add<BikeInteractable>();
            root.Add<BikeInteractTrigger_Outline>();
            outline = &root.Add<InteractableOutlineGroup>();
            rig = &root.Add<BikeRig>();
            rig->riderTps = root.CreateChild("Rider");
            rig->riderFps = root.CreateChild("Arms");
            rig->tpsCam = root.Add<VirtualCamera>();
            rig->fpsCam = root.Add<VirtualCamera>();
        });
        Advance(world, 0.1f);
    }

    void WalkTo(float x) {
        game->playerTPS->SetPosition({x, 0, 0});
        Advance(world, 0.1f);
    }
};

// The zone is a sphere of radius 2 around x 30, so it begins at x 28. At 27 the player's capsule,
// 0.3 in radius, reaches 27.3 and stays outside; at 29 it is inside. The first bike is set about a
// metre from the centre beforehand and must neither set off the outline nor be offered itself.
TEST_F(Mounting, TheZoneOffersAndOutlinesTheBikeOnlyToAWalker) {
    first->GetNode().SetPosition({31, 0.6f, 0});
    WalkTo(27);
    EXPECT_FALSE(game->bikeInRange || outline->IsHighlighted());
    WalkTo(29);
    EXPECT_EQ(game->bikeInRange, second);
    EXPECT_TRUE(outline->IsHighlighted());

    game->TryMountBikeInRange();
    Advance(world);
    EXPECT_FALSE(outline->IsHighlighted());
    // Nobody walks between getting off and the check, so the offer has to return without a fresh
    // approach from outside.
    game->RequestUnequipBike();
    Advance(world, 0.1f);
    EXPECT_TRUE(game->bikeInRange && outline->IsHighlighted());
    WalkTo(20);
    EXPECT_FALSE(game->bikeInRange || outline->IsHighlighted());
}

// Both views are off until one is applied. TPS is applied first so that the change to FPS has
// something to undo; starting with FPS would not show a rider or camera left on.
TEST_F(Mounting, TheRigShowsOneRiderAndOneCamera) {
    EXPECT_FALSE(rig->riderTps->IsActive() || rig->riderFps->IsActive());
    EXPECT_FALSE(rig->tpsCam->IsEnabled() || rig->fpsCam->IsEnabled());
    rig->ApplyView(GameManager::ViewState::TPS);
    rig->ApplyView(GameManager::ViewState::FPS);
    EXPECT_TRUE(rig->riderFps->IsActive() && rig->fpsCam->IsEnabled());
    EXPECT_FALSE(rig->riderTps->IsActive() || rig->tpsCam->IsEnabled());
    EXPECT_EQ(rig->fpsCam->priority - rig->tpsCam->priority, 30);
}

// Before any ride the guide points to the first bike at x 5, and during a ride its destination is
// zero. After the ride it keeps the position it took, 30, even when the bike is moved to 60, until
// a refresh is requested.
TEST_F(Mounting, TheGuideLeadsToTheBikeLastRiddenAndAimsOnlyWhenAsked) {
    EXPECT_EQ(line->destination.x, 5);
    game->MountBike(second);
    EXPECT_EQ(line->destination, Vec3(0));
    game->RequestUnequipBike();
    Advance(world, 0.1f);
    EXPECT_EQ(line->destination.x, 30);

    second->GetNode().SetPosition({60, 0.6f, 0});
    Advance(world, 0.1f);
    EXPECT_EQ(line->destination.x, 30);
    game->playerTPS->Get<DrawAndStopInputs>()->ForceRefreshDestination();
    Advance(world, 0.1f);
    EXPECT_EQ(line->destination.x, 60);
}

TEST(OutlineHighlighter, AppendsItsMaterialOnceAndRestoresTheOriginals) {
    LogCapture log;
    World world;
    Node& model = world.CreateNode("Model");
    MeshRenderer& mesh = model.CreateChild("Part").Add<MeshRenderer>();
    OutlineHighlighter& highlighter = model.Add<OutlineHighlighter>();
    highlighter.SetOutline(true);
    // Asking twice without a material must log the complaint once, not once per call.
    highlighter.SetOutline(true);
    EXPECT_EQ(log.Count("Model: Outline material not assigned."), 1);

    highlighter.outlineMaterial = UnlitMaterial();
    highlighter.SetOutline(false);
    highlighter.SetOutline(true);
    EXPECT_EQ(mesh.materials, (std::vector{LitMaterial(), UnlitMaterial()}));
    highlighter.SetOutline(false);
    EXPECT_EQ(mesh.materials, std::vector{LitMaterial()});
    // This mesh already carries the outline material as its own, so switching the outline on must
    // leave one entry, not two.
    mesh.materials = {UnlitMaterial()};
    highlighter.SetOutline(true);
    EXPECT_EQ(mesh.materials.size(), 1u);
}

}  // namespace
}  // namespace courier
