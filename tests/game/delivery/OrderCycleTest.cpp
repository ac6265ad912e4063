/*
 * Orders are followed here through their whole cycle, along with what must survive it: the route,
 * the level number and the bag that decides the next dish. The tests let the clock run or play
 * trips with the fixture's helpers, then compare elapsed times, texts, logged events and stored
 * preferences. Some preferences are written before Start, to be found at start-up, and others
 * between offers, to be found at the next draw.
 */
#include <climits>
#include <set>

#include "DeliveryFixture.h"
#include "game/flow/FirstTimeTutorial.h"

namespace courier {
namespace {

using OrderCycle = DeliveryTest;

// An ignored offer lasts 10 seconds and the next follows 10 later. Declining after 2 must not
// bring the next one sooner: the 8 seconds left plus the pause of 10 make 18.
TEST_F(OrderCycle, OffersKeepTheirPaceWhetherIgnoredOrDeclined) {
    Start();
    EXPECT_NEAR(SecondsUntil(State::Offer), 10, 0.1);
    orders->AcceptOrder();  // On foot: refused.
    EXPECT_NEAR(SecondsUntil(State::Waiting), 10, 0.1);
    EXPECT_NEAR(SecondsUntil(State::Offer), 10, 0.1);

    Advance(world, 2);
    orders->DeclineOrder();
    EXPECT_EQ(hud->topStatusText->text, "Waiting for orders...");
    EXPECT_NEAR(SecondsUntil(State::Offer), 18, 0.1);
}

TEST_F(OrderCycle, ADeliveryPaysAndCommitsTheRoute) {
    Start();
    const int before = money->Money();
    AcceptNextOffer();
    EXPECT_EQ(hud->topStatusText->text, "Go to PICKUP point");
    EXPECT_EQ(minimap->destination, routes->pickupPoints[0]);
    EXPECT_TRUE(routes->pickupPoints[0]->Get<PickUp>()->arrowContainer->IsActiveInHierarchy());
    // Declining an order already accepted must have no effect.
    orders->DeclineOrder();
    ASSERT_EQ(orders->State(), State::ToPickup);

    // These 15 seconds are spent on the pickup trip. The drop trip must start with a full 120 of
    // its own, so the timer shows 01:59 just after the pickup and not a time shortened by the
    // first trip.
    Advance(world, 15);
    CallAtTarget();
    EXPECT_EQ(phone->taskStatusText->text, "Go to DROP point");
    EXPECT_EQ(hud->topTimerText->text, "01:59");
    EXPECT_EQ(minimap->destination, routes->dropPoints[0]);
    EXPECT_FALSE(routes->pickupPoints[0]->Get<PickUp>()->arrowContainer->IsActive());
    // The route is not stored at the pickup, only once the parcel is delivered.
    EXPECT_FALSE(Prefs().HasKey("DRM_PICKUP_INDEX"));

    CallAtTarget();
    EXPECT_EQ(Message(), "Yayy! Delivered");
    // The payment is 50, not the dish's price of 14.
    EXPECT_EQ(money->Money(), before + 50);
    EXPECT_EQ(Prefs().GetInt("DRM_DROP_INDEX", -1), 0);
    EXPECT_EQ(Prefs().GetInt("NEXT_PICKUP_INDEX"), 1);
    EXPECT_TRUE(Prefs().IsSaved());
    EXPECT_TRUE(orders->confetti->IsActive());
    EXPECT_FALSE(minimap->IsShowing());
    EXPECT_FALSE(phone->boxHintArrow->IsActive());

    EXPECT_NEAR(SecondsUntil(State::Offer), 10.2, 0.35);
    EXPECT_FALSE(orders->confetti->IsActive());
}

TEST_F(OrderCycle, EitherTripTimesOutAndTheRouteMovesOn) {
    Start();
    AcceptNextOffer();
    EXPECT_NEAR(SecondsUntil(State::Waiting), 120, 0.1);
    EXPECT_EQ(Message(), "You're too slow! Pickup failed.");
    EXPECT_FALSE(routes->pickupPoints[0]->IsActive());

    AcceptNextOffer();
    // The failed order used up the first pickup, so the second is next, though nothing about it is
    // written to the preferences, as the last check shows.
    EXPECT_EQ(orders->CurrentPickup(), routes->pickupPoints[1]);
    CallAtTarget();
    SecondsUntil(State::Waiting);
    EXPECT_EQ(Message(), "You're too slow! Delivery failed.");
    EXPECT_FALSE(orders->IsParcelInHand());
    EXPECT_FALSE(routes->dropPoints[0]->IsActive());
    EXPECT_FALSE(minimap->IsShowing());
    EXPECT_FALSE(Prefs().HasKey("DRM_PICKUP_INDEX"));
}

// Without a tutorial the offer would come after 10 seconds, so 15 without one show that it is held
// back.
TEST_F(OrderCycle, TheTutorialHoldsBackTheFirstOfferAndRepeatsAFailedTrip) {
    Start([&] { Make<FirstTimeTutorial>(); });
    Advance(world, 15);
    ASSERT_EQ(orders->State(), State::Waiting);

    FirstTimeTutorial::instance->TutorialCompleted();
    AcceptNextOffer();
    // Deleting the key makes the tutorial count as unfinished again while the trip is under way.
    // The pickup that fails next is then repeated, where it would otherwise move on to the second
    // point.
    Prefs().DeleteKey(FirstTimeTutorial::PREF_DONE);
    SecondsUntil(State::Waiting);
    AcceptNextOffer();
    EXPECT_EQ(orders->CurrentPickup(), routes->pickupPoints[0]);
}

// Level 3 fails after one second and is then completed as a restart. Level 4 is sent to the
// background and back, which marks a restart as pending for a while, yet it ends as an ordinary
// completion. Level 5 is under way when the game quits, which leaves the restart pending and
// nothing in progress.
TEST_F(OrderCycle, FailedAndInterruptedRunsAreRestartsOfTheSameLevel) {
    Prefs().SetInt("ORDER_LEVEL_NO", 3);
    Start([&] { orders->travelToPickupTime = 1; });
    AcceptNextOffer();
    SecondsUntil(State::Waiting);
    DeliverByHand();

    AcceptNextOffer();
    world.SetBackground(true);
    EXPECT_EQ(Prefs().GetInt("ORDER_RESTART_PENDING"), 1);
    world.SetBackground(false);
    CallAtTarget();
    CallAtTarget();
    AcceptNextOffer();

    for (const char* event : {"Level_3_Start", "Level_3:Fail", "Level_3:RestartCompleted", "Level_4_Start",
                              "Level_4_Complete", "Level_5_Start"}) {
        EXPECT_EQ(log.Count(event), 1) << event;
    }
    // The text also matches Level_3:RestartCompleted, so just one other restart entry is allowed
    // in the whole run.
    EXPECT_EQ(log.Count(":Restart"), 2);
    world.Quit();
    EXPECT_EQ(Prefs().GetInt("ORDER_RESTART_PENDING"), 1);
    EXPECT_EQ(Prefs().GetInt("ORDER_IN_PROGRESS"), 0);
}

// Adding one to the largest int would overflow, which is undefined in C++, so the number has to
// stay where it is.
TEST_F(OrderCycle, TheLevelNumberStopsAtItsLargestValue) {
    Prefs().SetInt("ORDER_LEVEL_NO", INT_MAX);
    Start();
    DeliverByHand();
    EXPECT_EQ(Prefs().GetInt("ORDER_LEVEL_NO"), INT_MAX);
}

// With no pickup to walk to, the trip can end only by running out of time, and it must still do
// so.
TEST_F(OrderCycle, AnOfferWithoutDishesOrPointsStillRunsItsCourse) {
    Start([&] {
        orders->orders.clear();
        routes->pickupPoints.clear();
    });
    AcceptNextOffer();
    EXPECT_TRUE(log.Has("No orders set in inspector!"));
    EXPECT_EQ(orders->State(), State::ToPickup);
    SecondsUntil(State::Waiting);
}

class ShuffleBag : public DeliveryTest {
protected:
    void SetUp() override {
        Start([&] {
            orders->orders = {{"A", {}}, {"B", {}}, {"C", {}}};
            // Short waits let many offers go by quickly, since each draw needs an offer to run
            // out.
            orders->newOrderDelay = orders->orderAlertDuration = 0.1f;
        });
    }

    // Waiting comes first so that an offer still open runs out and is not counted twice.
    std::string NextDish() {
        SecondsUntil(State::Waiting);
        SecondsUntil(State::Offer);
        return orders->CurrentOrder()->foodName;
    }

    void Store(const char* bag, int position) {
        Prefs().SetString("ORDER_BAG", bag);
        Prefs().SetInt("ORDER_BAG_POS", position);
    }

    // The set drops repeated names, so a size of 3 means that three draws gave three different
    // dishes.
    void ExpectAWholePass() { EXPECT_EQ((std::set{NextDish(), NextDish(), NextDish()}).size(), 3u); }
};

// The bag lists indices into the dishes, and the position says which entry is next. A position of
// -4 counts as 0, whose entry 2 is "C"; position 2 holds entry 1, "B". That uses up the bag, so
// the next three draws form a new pass.
TEST_F(ShuffleBag, GoesOnFromTheStoredPlaceAndThenStartsAFreshPass) {
    Store("2,0,1", -4);
    EXPECT_EQ(NextDish(), "C");
    Store("2,0,1", 2);
    EXPECT_EQ(NextDish(), "B");
    ExpectAWholePass();
    EXPECT_EQ(Prefs().GetInt("ORDER_BAG_POS"), 3);
}

// The bags are too short or have an index out of range, a gap, stray characters or a number too
// large for an int. Position 1 matters: a bag wrongly accepted there would have at most two dishes
// left, and three draws would run into the next pass.
TEST_F(ShuffleBag, ADamagedBagIsRebuilt) {
    for (const char* bag : {"", "0,1", "0,1,2,", "0,1,3", "0,-1,2", "0,x,2", "0,,2", "0,1,2z", "0,1,99999999999"}) {
        SCOPED_TRACE(bag);
        Store(bag, 1);
        ExpectAWholePass();
        EXPECT_EQ(Prefs().GetInt("ORDER_BAG_POS"), 3);
    }
}

using Routes = DeliveryTest;

TEST_F(Routes, StoredIndicesOutsideTheListsStartOverAndEmptyEntriesAreSkipped) {
    Prefs().SetInt("DRM_PICKUP_INDEX", -7);
    Prefs().SetInt("DRM_DROP_INDEX", INT_MAX);
    // The empty entry goes to index 1, so the pickups in order are 0, 2 and then 0 again. Both
    // stored indices lie outside their lists and count as 0.
    Start([&] { routes->pickupPoints.insert(routes->pickupPoints.begin() + 1, nullptr); });

    EXPECT_EQ(routes->GetNextDrop(), routes->dropPoints[0]);
    for (int index : {0, 2, 0}) EXPECT_EQ(routes->GetNextPickup(), routes->pickupPoints[index]);
    EXPECT_FALSE(routes->pickupPoints[2]->IsActive());
    EXPECT_FALSE(routes->dropPoints[0]->IsActive());
}

// With one point among 20 entries a single random pick would miss 19 times out of 20. Fifty hits
// in a row therefore need the empty entries to be passed over, and a list of nothing but empty
// ones must give null instead of searching on.
TEST_F(Routes, ChanceAlwaysFindsTheOnlyPoint) {
    Start([&] { routes->useSequential = false; });
    Node* only = routes->pickupPoints[0];
    routes->pickupPoints.assign(20, nullptr);
    EXPECT_EQ(routes->GetNextPickup(), nullptr);

    routes->pickupPoints[13] = only;
    for (int draw = 0; draw < 50; ++draw) ASSERT_EQ(routes->GetNextPickup(), only);
    EXPECT_EQ(routes->PeekNextPickupIndex(), 13);
}

}  // namespace
}  // namespace courier
