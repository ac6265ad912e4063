/*
 * A whole small delivery game is built here in code, with helpers that play it as a courier would.
 * Start builds the nodes, lets the test adjust them and then steps the world once; the other
 * helpers need that to have happened. An order then runs from offer to pickup to drop, and the
 * helpers move it along by mounting, accepting, walking into zones and tapping the button. The
 * pointers are filled in while the world is built and refer to nodes that belong to it.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/minimap/MinimapRoute.h"
#include "engine/physics/CharacterBody.h"
#include "engine/render/MeshOutline.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bike/BikeRig.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/BikePhoneOutlineTarget.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/DeliveryBoxAnimator.h"
#include "game/delivery/DeliveryRouteManager.h"
#include "game/delivery/DropOff.h"
#include "game/delivery/InteractableOutlineGroup.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/delivery/OrderPointNPC.h"
#include "game/delivery/PickUp.h"
#include "game/economy/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "platform/Preferences.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"

namespace courier {

using State = OrderPhoneManager::DeliveryState;

/// A bare game: a courier, one bike, two vendors and two customers. Tests adjust it in the callback of Start.
class DeliveryTest : public testing::Test {
protected:
    // The callback runs inside Build, after every part exists but before the first step, so a test
    // can still change lists, times and settings that components read when they start. Stored
    // preferences have to be set before Start for the same reason.
    void Start(const std::function<void()>& adjust = [] {}) {
        world.Build([&] {
            game = Make<GameManager>();
            money = Make<CurrencyManager>();
            minimap = Make<MinimapRoute>();
            orders = Make<OrderPhoneManager>();
            // This one dish has price 14 and rating 2, which the phone shows as "$14" and two of
            // three stars.
            orders->orders = {{"Pizza", {}, 14, 2}};
            orders->confetti = world.CreateNode("Confetti");
            orders->confetti->SetActive(false);
            BuildCourier();
            BuildBike();
            BuildHud();
            BuildPoints();
            adjust();
        });
        Advance(world);
    }

    template <class T>
    T* Make() {
        return &world.CreateNode("Thing").Add<T>();
    }

    // The whole chain of parents counts, so a part that is active itself but sits under a hidden
    // node is not shown.
    static bool Shown(const Component* part) { return part->GetNode().IsActiveInHierarchy(); }
    // Text stays in its component after the message is hidden, so visibility is checked first and
    // a hidden message reads as empty.
    std::string Message() const { return Shown(hud->mountBikeText) ? hud->mountBikeText->text : ""; }
    std::string Label() const { return hud->orderInteractButton->IsActive() ? hud->orderInteractButtonText->text : ""; }

    /// Runs until the order is in that state, and gives the time it took.
    double SecondsUntil(State state) {
        const double start = world.GetClock().Time();
        // The limit of 130 lies just above the longest default wait, a trip of 120 seconds. If the
        // state is already reached, the time returned is about zero.
        EXPECT_TRUE(AdvanceUntil(
            world, [&] { return orders->State() == state; }, 130));
        return world.GetClock().Time() - start;
    }

    void WalkTo(const Vec3& place) {
        game->playerTPS->SetPosition(place);
        Advance(world, 0.1f);
    }

    void Tap() { orders->OnOrderInteractButtonClicked(); }

    // An offer can't be accepted on foot, so the courier mounts for the moment of accepting and
    // gets off again, ready to walk. An offer already open is taken at once.
    void AcceptNextOffer() {
        SecondsUntil(State::Offer);
        game->MountBike(bike);
        phone->OnAcceptOrderPressed();
        game->RequestUnequipBike();
    }

    /// Walks into the zone of the trip under way and taps the button there.
    void CallAtTarget() {
        // The target is looked up anew on each call, so the same helper serves the pickup first
        // and the drop after it. The step inside WalkTo lets the trigger notice the courier before
        // the tap, and the walk back to the origin leaves the zone again.
        WalkTo(orders->CurrentTarget()->Position());
        Tap();
        WalkTo(Vec3(0));
    }

    // The first call fetches the parcel from the vendor and the second hands it to the customer,
    // with the parcel carried all the way and the box unused.
    void DeliverByHand() {
        AcceptNextOffer();
        CallAtTarget();
        CallAtTarget();
    }

    // The log is declared before the world, so it is constructed first and destroyed last and can
    // still take messages while the world is torn down.
    LogCapture log;
    World world;
    GameManager* game = nullptr;
    CurrencyManager* money = nullptr;
    MinimapRoute* minimap = nullptr;
    OrderPhoneManager* orders = nullptr;
    OrderAlertHUD* hud = nullptr;
    DeliveryRouteManager* routes = nullptr;
    SimpleBikeController* bike = nullptr;
    BikePhoneRig* phone = nullptr;
    DeliveryBoxAnimator* box = nullptr;

private:
    // The states have names and no other settings, which is enough for tests that ask which state
    // an animator is in.
    static Animator& AddStates(Node& node, std::initializer_list<const char*> names) {
        auto& animator = node.Add<Animator>();
        for (const char* name : names) animator.AddState({.name = name});
        return animator;
    }

    void BuildCourier() {
        game->playerTPS = world.CreateNode("Courier");
        game->playerTPS->tag = "Player";
        game->playerTPS->Add<CharacterBody>().AsCapsule(kUp, 0.3f, 2);
        game->bikeUICanvas = world.CreateNode("Bike controls");
    }

    void BuildBike() {
        // The bike stands 2 in front of the origin, where the courier waits between walks.
        Node& node = world.CreateNode("Bike", {0, 0, 2});
        node.Add<RigidBody>();
        node.Add<BikeRig>();
        bike = &node.Add<SimpleBikeController>();

        Node& boxNode = node.CreateChild("Box");
        AddStates(boxNode, {"BoxClose", "BoxOpen"});
        box = &boxNode.Add<DeliveryBoxAnimator>();

        // The box is made before the phone because the phone is handed a pointer to it.
        phone = &node.Add<BikePhoneRig>();
        phone->deliveryBox = box;
        phone->boxHintArrow = node.CreateChild("Hint");
        phone->phoneHandsAnimator = AddStates(node.CreateChild("Arm"), {"ResetSetPhoneArm", "SetPhoneArm"});
        // The loop goes over the addresses of the fields, not their values, since the fields
        // themselves have to be filled.
        for (auto* text : {&phone->waitingForOrdersText, &phone->timerText, &phone->foodNameText, &phone->priceText,
                           &phone->taskStatusText, &phone->taskTimerText}) {
            *text = Make<Text>();
        }
        phone->timerFillImage = Make<Image>();
        phone->ratingStars = {Make<Image>(), Make<Image>(), Make<Image>()};
        // The phone has an outline group of its own on a child node, apart from the bike's root.
        Node& model = node.CreateChild("Phone");
        model.Add<InteractableOutlineGroup>();
        model.Add<BikePhoneOutlineTarget>();
    }

    void BuildHud() {
        hud = Make<OrderAlertHUD>();
        for (auto* text :
             {&hud->mountBikeText, &hud->orderInteractButtonText, &hud->topStatusText, &hud->topTimerText}) {
            *text = Make<Text>();
        }
        hud->orderInteractButton = world.CreateNode("Interact");
        hud->phoneButtonTimerBadge = world.CreateNode("Badge");
    }

    // The trigger has radius 2 and its centre is raised by one unit, so a courier placed at the
    // point's own position stands inside it. Zone is PickUp or DropOff; the rest of the point is
    // the same for both.
    template <class Zone>
    Node& BuildPoint(const Vec3& place) {
        Node& point = world.CreateNode("Point", place);
        point.Add<Collider>().AsSphere(kUp, 2).isTrigger = true;
        point.Add<Zone>().arrowContainer = point.CreateChild("Arrows");
        Node& figure = point.CreateChild("Figure");
        AddStates(figure, {"Idle_Wait", "Idle_Hold", "Walk"});
        auto& npc = figure.Add<OrderPointNPC>();
        npc.npcParcelInHand = figure.CreateChild("Parcel");
        npc.moveWhileWalking = true;
        return point;
    }

    void BuildPoints() {
        routes = Make<DeliveryRouteManager>();
        // Points are taken in list order, so a test can name the one that comes next.
        routes->useSequential = true;
        // Pickups stand at x -20 and drops at x 20, both at z 20 and 40. Each is more than 28 from
        // the origin, so a courier who is back there touches no zone.
        for (float z : {20, 40}) {
            routes->pickupPoints.emplace_back(BuildPoint<PickUp>({-20, 0, z}));
            routes->dropPoints.emplace_back(BuildPoint<DropOff>({20, 0, z}));
        }
    }
};

}  // namespace courier
