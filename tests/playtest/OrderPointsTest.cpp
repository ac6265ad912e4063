/*
 * Checks that the town's order points can be used, then how offers are answered and where the
 * parcel is shown. The fixture starts the game past its startup and measures the town with sphere
 * casts and navigation paths, so a misplaced door, vendor or spawn fails with its name in the
 * trace. The later scene tests drive the shared managers through offers, views and the bike. A
 * last test, without a scene, feeds faulty dishes to the catalogue reader and looks for the file
 * and field in the error.
 */
#include <gmock/gmock.h>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/DeliveryRouteManager.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/delivery/OrderPointNPC.h"
#include "game/delivery/OrderSpawnPoint.h"
#include "game/flow/FirstPersonController.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"
#include "game/flow/ThirdPersonController.h"
#include "platform/DataValue.h"
#include "playtest/Bot.h"
#include "playtest/Playtest.h"
#include "scenes/Layers.h"
#include "scenes/game/DishCatalogue.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"

namespace courier {
namespace {

using State = OrderPhoneManager::DeliveryState;

class OrderScene : public testing::Test {
protected:
    void SetUp() override { play.Wait(0.5f); }

    /// A person or a bike could go straight from one spot on the ground to the other.
    bool IsClear(const Vec3& from, const Vec3& to) {
        // A sphere of this radius swept 0.7 m up covers heights from 0.3 to 1.1 m, so a low kerb
        // does not block the way but a bench does.
        constexpr float kRadius = 0.4f;
        const Ray way{from + kUp * 0.7f, Normalized(to - from)};
        return world.Use<Physics>().SphereCastAll(way, kRadius, glm::distance(from, to), Layers::kScenery).empty();
    }

    float WalkLength(const Node& from, const Node& to) {
        const std::vector<Vec3> path = world.Use<Navigation>().FindPath(from.Position(), to.Position());
        // A path may stop short of its goal. One that ends over 1 m away counts as no path, and
        // INFINITY then fails any upper limit.
        if (path.empty() || glm::distance(path.back(), to.Position()) > 1) return INFINITY;
        float length = 0;
        for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
        return length;
    }

    void WaitForOffer() {
        // A missing offer is reported here, but the ASSERT leaves only this helper, not the test
        // that called it.
        ASSERT_TRUE(AdvanceUntil(world, [] { return OrderPhoneManager::Instance->State() == State::Offer; }));
    }

    LogCapture log;
    Playtest play{{.skipStartup = true}};
    // Refers into `play`, so it has to be declared after it.
    World& world = play.GetWorld();
};

TEST_F(OrderScene, EveryPointCanBeServedAndItsFigureHasRoomToLeave) {
    const DeliveryRouteManager& routes = *DeliveryRouteManager::Instance;
    // A copy, so that adding the drop points leaves the manager's own list as it is.
    std::vector<Ref<Node>> points = routes.pickupPoints;
    points.insert(points.end(), routes.dropPoints.begin(), routes.dropPoints.end());

    for (const Node* point : points) {
        const Vec3 door = point->Position();
        SCOPED_TRACE(fmt::format("{} at {}, {}", point->name, door.x, door.z));
        EXPECT_TRUE(IsClear(door, door + point->Forward() * 6.0f));
        // Inactive nodes are included, as a figure may be hidden until it is needed.
        const OrderPointNPC& figure = *point->GetInChildren<OrderPointNPC>(Inactive::Include);
        // Speed times duration is how far the figure walks off: 1.5 m/s for 4 s, say, would need 6
        // m of clear ground.
        const float walk = figure.walkMoveSpeed * figure.walkMoveDuration;
        EXPECT_TRUE(IsClear(door, door + DirectionOfYaw(figure.defaultYaw) * walk));
        for (const Node* vendor : routes.pickupPoints) EXPECT_LT(WalkLength(*vendor, *point), 450);
    }
}

TEST_F(OrderScene, EverySpawnIsAShortClearRideFromItsVendor) {
    for (const Node* vendor : DeliveryRouteManager::Instance->pickupPoints) {
        SCOPED_TRACE(vendor->name);
        const OrderSpawnPoint& spawn = *vendor->Get<OrderSpawnPoint>();
        const Vec3 bike = spawn.bikeSpawn->Position();
        const float ride = glm::distance(bike, vendor->Position());
        EXPECT_NEAR(ride, 40, 10);
        // Cast along the bike's own heading and not towards the vendor, so a spawn that faces a
        // wall fails even if the straight way is open.
        EXPECT_TRUE(IsClear(bike, bike + spawn.bikeSpawn->Forward() * ride));
        EXPECT_TRUE(IsClear(spawn.playerSpawn->Position(), bike));
    }
}

TEST_F(OrderScene, AnOfferIsAnsweredOnlyOnTheRaisedPhone) {
    FirstTimeTutorial::instance->TutorialCompleted();
    GameManager::Instance->MountBike(world.FindComponent<SimpleBikeController>(Inactive::Skip));
    GameManager::Instance->SetViewState(GameManager::ViewState::FPS);
    OrderPhoneManager& orders = *OrderPhoneManager::Instance;
    WaitForOffer();
    // The phone has not been raised yet, so the key must leave the offer open.
    play.Press(Key::Return);
    ASSERT_EQ(orders.State(), State::Offer);

    orders.OnPhoneButtonClicked();
    play.Wait(0.6f);
    for (const char* name : {"accept", "decline"}) {
        // A control that is not found becomes an empty rectangle, whose size of 0 fails the check
        // below with the control's name.
        const Vec2 size = play.FindControl(name).value_or(Rect{}).Size();
        // The shorter side must be at least 9% of the screen's height, about 97 pixels on a screen
        // 1080 high.
        EXPECT_GE(std::min(size.x, size.y), 0.09f * float(world.Use<Screen>().size.y)) << name;
    }
    play.Tap("decline");
    EXPECT_EQ(orders.State(), State::Waiting);

    WaitForOffer();
    // The same key that did nothing above now accepts, with no further call to raise the phone.
    play.Press(Key::Return);
    EXPECT_EQ(orders.State(), State::ToPickup);
}

TEST_F(OrderScene, OnlyAParcelThatIsInTheHandsShowsThereInEitherView) {
    // Takes the parents into account, so a parcel under a view that is switched off does not count
    // as held.
    const auto holds = [](const Ref<Node>& parcel) { return parcel->IsActiveInHierarchy(); };
    GameManager& game = *GameManager::Instance;
    const auto& thirdPerson = game.playerTPS->Get<Ramblekit::ThirdPersonController>()->tpsParcelInHand;
    const auto& firstPerson = game.playerFPS->Get<Ramblekit::FirstPersonController>()->fpsParcelInHand;
    Bot::Play(play, Bot::Goal::PickedUp);
    // Two toggles check each view once and end in the view the bot left.
    for (int look = 0; look < 2; ++look) {
        game.ToggleView();
        EXPECT_TRUE(holds(game.viewState == GameManager::ViewState::FPS ? firstPerson : thirdPerson));
    }

    Bot::Play(play, Bot::Goal::Stored);
    game.MountBike(game.currentBike);
    // Changing the view during the ride means that the rider gets off in another view than the one
    // the parcel was stored in.
    game.ToggleView();
    game.RequestUnequipBike();
    EXPECT_FALSE(holds(firstPerson) || holds(thirdPerson));
}

TEST(DishCatalogue, NamesThePlaceOfAFault) {
    const auto read = [](const char* dishes) {
        // Doubled braces are literal ones to fmt. The name given to Parse() is what the messages
        // below are expected to carry.
        return ReadDishCatalogue(DataValue::Parse(fmt::format(R"({{"dishes": [{}]}})", dishes), "menu.json"));
    };
    EXPECT_TRUE(read("").empty());

    // The patterns want the file's name first and the faulty field after it, so a message that
    // names only one of them fails.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"name": "Soup", "picture": "soup", "price": 3, "rating": 3})", "menu.json.*picture"},
        {R"({"name": "Soup", "picture": "🍜", "price": 3, "rating": 6})", "menu.json.*rating"},
    };
    for (const auto& [dish, message] : faults) {
        EXPECT_THAT([&] { read(dish); }, testing::ThrowsMessage<DataError>(testing::ContainsRegex(message)));
    }
}

}  // namespace
}  // namespace courier
