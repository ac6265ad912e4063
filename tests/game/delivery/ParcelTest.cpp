/*
 * The parcel's way through the bike's box is tested here, including what happens when the box is
 * interrupted, late or out of reach. A camera on its own node does the aiming, apart from where
 * the courier stands, so a test can be in a zone and aim at the box at once. The button's label
 * tells which action is on offer, and a tap carries it out. The box takes time to open and close,
 * so many checks depend on how far that sequence has got.
 */
#include "DeliveryFixture.h"
#include "engine/render/Camera.h"
#include "game/delivery/CharacterBoxRayInteractor.h"
#include "game/delivery/DeliveryBoxInteractZone.h"

namespace courier {
namespace {

/// The courier aims with a camera that stands two metres from the box.
class Parcel : public DeliveryTest {
protected:
    void SetUp() override {
        Start([&] {
            box->GetNode().Add<Collider>().isTrigger = true;
            // A kinematic body is not moved by gravity or contacts, so the box stays where the
            // camera aims.
            bike->GetNode().Get<RigidBody>()->isKinematic = true;
            camera = Make<Camera>();
            dot = Make<Image>();
            game->playerTPS->Add<CharacterBoxRayInteractor>().centerAimDot = dot;
            // The aim considers the current bike's box, so a bike has to be set although nobody
            // has ridden it yet.
            game->currentBike = bike;
        });
        AimAtBox(false);
    }

    // At yaw 0 the camera faces along z to the box, and at 180 it faces away. The step afterwards
    // lets the aim and the label catch up.
    void AimAtBox(bool aim) {
        camera->GetNode().SetRotation(Euler(0, aim ? 0 : 180, 0));
        Advance(world);
    }

    void FetchParcel() {
        AcceptNextOffer();
        CallAtTarget();
        AimAtBox(true);
    }

    Camera* camera = nullptr;
    Image* dot = nullptr;
};

// The second tap comes 0.3 seconds into the sequence and must neither restart nor undo it; until
// the parcel is stowed the courier can't mount. At the customer the stowed parcel can't be
// delivered, so it has to be taken out first.
TEST_F(Parcel, GoesThroughTheBoxToTheCustomer) {
    FetchParcel();
    EXPECT_EQ(Label(), "Put Order In Box");
    EXPECT_TRUE(phone->boxHintArrow->IsActive());
    Tap();
    Advance(world, 0.3f);
    Tap();  // The box is busy.
    EXPECT_FALSE(orders->CanMountBikeNow());
    Advance(world, 1);
    EXPECT_TRUE(orders->CanMountBikeNow());
    EXPECT_FALSE(phone->boxHintArrow->IsActive());

    AimAtBox(false);
    WalkTo(orders->CurrentDrop()->Position());
    EXPECT_EQ(Label(), "");
    EXPECT_EQ(Message(), "You are not having any order in the hands");

    AimAtBox(true);
    EXPECT_EQ(Label(), "Take Order From Box");
    Tap();
    Advance(world, 0.6f);
    EXPECT_EQ(Label(), "Put Order In Box") << "the box wins over the customer";
    AimAtBox(false);
    EXPECT_EQ(Label(), "Deliver Order");
    Tap();
    EXPECT_EQ(orders->State(), State::Waiting);
}

// The box is already open, so the parcel is stowed at the tap itself, with no time in between, and
// the box shuts after it.
TEST_F(Parcel, DropsStraightIntoABoxThatWasLeftOpen) {
    AimAtBox(true);
    EXPECT_EQ(Label(), "Open Box");
    Tap();
    EXPECT_EQ(Label(), "Close Box");

    AimAtBox(false);
    FetchParcel();
    Tap();
    EXPECT_TRUE(orders->IsParcelInBox());
    EXPECT_EQ(box->anim->CurrentState(), "BoxClose");
}

TEST_F(Parcel, ABoxThatFinishesAfterTheTripFailedChangesNothing) {
    // The trip now ends while the box is still at work. When the sequence finishes later, the
    // order is gone and must not be marked as having a parcel in the box.
    orders->travelToDropTime = 0.4f;
    FetchParcel();
    Tap();
    AimAtBox(false);  // Out of reach, the box is not shut by the failure.
    SecondsUntil(State::Waiting);
    ASSERT_TRUE(box->IsBusy());
    Advance(world, 1);
    EXPECT_FALSE(orders->IsParcelInBox());
}

TEST_F(Parcel, ABoxHiddenInMidSequenceWorksAgain) {
    FetchParcel();
    Tap();
    // Deactivating the bike breaks off the sequence. The parcel must stay in the hand, and the box
    // must not remain busy for good, which would block the second tap.
    bike->GetNode().SetActive(false);
    bike->GetNode().SetActive(true);
    Advance(world, 1);
    EXPECT_TRUE(orders->IsParcelInHand());

    Tap();
    Advance(world, 0.6f);
    EXPECT_TRUE(orders->IsParcelInBox());
}

// The vendor's zone and the box both use the one button. Leaving the zone may withdraw only the
// zone's own offer.
TEST_F(Parcel, LeavingAZoneWhileAimingKeepsTheBoxInReach) {
    AcceptNextOffer();
    WalkTo(orders->CurrentPickup()->Position());
    EXPECT_EQ(Label(), "Pick Up Order");
    Tap();
    AimAtBox(true);
    WalkTo(Vec3(0));
    EXPECT_EQ(Label(), "Put Order In Box");
}

TEST_F(Parcel, TheAimPassesWallsButFindsOnlyTheCurrentBikesBox) {
    // The wall stands halfway between the camera and the box, yet the dot turns green.
    world.Build([&] { world.CreateNode("Wall", {0, 0, 1}).Add<Collider>().AsBox(Vec3(0), {5, 5, 0.1f}); });
    AimAtBox(true);
    EXPECT_EQ(dot->color, (Color{0, 1, 0, 1}));

    // The box in view is no longer the one that belongs to the current bike, so it must stop
    // counting though the aim has not moved.
    phone->deliveryBox = Make<DeliveryBoxAnimator>();
    Advance(world);
    EXPECT_EQ(dot->color, kWhite);
    EXPECT_EQ(Label(), "");

    game->MountBike(bike);
    EXPECT_FALSE(Shown(dot));
}

// The camera faces away throughout, so any report of reach comes from the zone.
TEST_F(Parcel, ABoxZoneReportsOnlyWhenSwitchedOn) {
    auto& zone = box->GetNode().Add<DeliveryBoxInteractZone>();
    for (bool on : {false, true}) {
        zone.useTriggerInteraction = on;
        WalkTo(box->GetNode().Position());
        EXPECT_EQ(orders->IsBoxInReach(), on);
        WalkTo(Vec3(0));
        EXPECT_FALSE(orders->IsBoxInReach());
    }
}

// The checks fall about 1.4, 2.5 and 2.9 seconds after the tap: waiting with empty hands, walking,
// and gone. A yaw of 90 makes the vendor leave along x. PrepareForReuse must undo both the hiding
// and the distance walked, or each order would start farther from the door.
TEST_F(Parcel, TheVendorGreetsWalksOffAndIsBackForTheNextOrder) {
    AcceptNextOffer();
    PickUp& zone = *orders->CurrentPickup()->Get<PickUp>();
    OrderPointNPC& vendor = *zone.NPC();
    const Vec3 door = vendor.GetNode().Position();
    vendor.defaultYaw = 90;
    EXPECT_EQ(vendor.anim->CurrentState(), "Idle_Hold");
    EXPECT_TRUE(vendor.npcParcelInHand->IsActive());

    CallAtTarget();
    Advance(world, 1.3f);
    EXPECT_EQ(vendor.anim->CurrentState(), "Idle_Wait");
    EXPECT_FALSE(vendor.npcParcelInHand->IsActive());
    Advance(world, 1.1f);
    EXPECT_EQ(vendor.anim->CurrentState(), "Walk");
    EXPECT_NEAR(vendor.GetNode().Position().x - door.x, 1.2f, 0.1f);
    Advance(world, 0.4f);
    EXPECT_FALSE(Shown(&vendor));

    zone.PrepareForReuse();
    EXPECT_TRUE(Shown(&vendor));
    EXPECT_EQ(vendor.GetNode().Position(), door);
}

// The box lies under the bike but has a group of its own, so highlighting the bike must not reach
// into it.
TEST(OutlineGroup, LeavesANestedGroupItsOwnOutlines) {
    World world;
    Node& bike = world.CreateNode("Bike");
    Node& box = bike.CreateChild("Box");
    world.Build([&] {
        for (Node* node : {&bike, &box}) {
            node->Add<InteractableOutlineGroup>();
            node->Add<MeshOutline>();
        }
    });
    bike.Get<InteractableOutlineGroup>()->SetHighlighted(true);
    EXPECT_TRUE(bike.Get<MeshOutline>()->IsEnabled());
    EXPECT_FALSE(box.Get<MeshOutline>()->IsEnabled());
}

}  // namespace
}  // namespace courier
