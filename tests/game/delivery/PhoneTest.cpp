/*
 * The phone on the bike, the messages and the timers are tested through what the player would see.
 * The phone needs a rider and a bike almost at rest; raising it changes the view and hides the
 * bike controls, and accepting an offer puts it away again. Most tests step the clock to moments
 * just before and after something should change.
 */
#include "DeliveryFixture.h"
#include "game/delivery/OrderTexts.h"

namespace courier {
namespace {

using Phone = DeliveryTest;

TEST_F(Phone, IsRefusedOnFootAndOnTheMove) {
    Start();
    orders->OnPhoneButtonClicked();
    EXPECT_EQ(Message(), "Ride the bike to view order");

    game->MountBike(bike);
    RigidBody& body = *bike->GetNode().Get<RigidBody>();
    // The limit is 0.3 in either direction: 0.31 backwards is refused and exactly 0.3 is allowed.
    // Tapping the panel and pressing the button must both respect it.
    body.SetVelocity(kForward * -0.31f);
    phone->OnPhonePanelTapped();
    orders->OnPhoneButtonClicked();
    EXPECT_EQ(Message(), "Stop bike to use phone");
    EXPECT_FALSE(phone->IsPhoneClose());

    body.SetVelocity(kForward * 0.3f);
    phone->OnPhonePanelTapped();
    EXPECT_TRUE(phone->IsPhoneClose());
    EXPECT_EQ(game->viewState, GameManager::ViewState::FPS);
}

TEST_F(Phone, ShowsTheOfferWhenRaisedAndIsPutAwayByAccepting) {
    Start();
    const InteractableOutlineGroup& outline = *phone->phoneOutlineTarget->outlineGroup;
    game->MountBike(bike);
    EXPECT_TRUE(Shown(phone->waitingForOrdersText));
    SecondsUntil(State::Offer);
    EXPECT_TRUE(outline.IsHighlighted());
    EXPECT_TRUE(hud->phoneButtonTimerBadge->IsActive());

    orders->OnPhoneButtonClicked();
    // The offer lasts 10 seconds, so 7.5 are left: the timer shows 00:07 and the bar stands at
    // 0.75. A rating of 2 lights the stars at index 0 and 1 and leaves index 2 dark.
    Advance(world, 2.5f);
    EXPECT_FALSE(outline.IsHighlighted());
    EXPECT_FALSE(hud->phoneButtonTimerBadge->IsActive());
    EXPECT_FALSE(game->bikeUICanvas->IsActive());
    EXPECT_FALSE(Shown(phone->waitingForOrdersText));
    EXPECT_EQ(phone->foodNameText->text + phone->priceText->text + phone->timerText->text, "Pizza$1400:07");
    EXPECT_TRUE(Shown(phone->ratingStars[1]));
    EXPECT_FALSE(Shown(phone->ratingStars[2]));
    EXPECT_NEAR(phone->timerFillImage->fillAmount, 0.75f, 0.01f);

    phone->OnAcceptOrderPressed();
    EXPECT_FALSE(phone->IsPhoneClose());
    EXPECT_TRUE(game->bikeUICanvas->IsActive());
    EXPECT_FALSE(Shown(phone->timerText));
    EXPECT_EQ(phone->taskTimerText->text, "02:00");
}

TEST_F(Phone, TheArmLocksForAMomentOfRealTimeAndNeverForGood) {
    Start();
    game->MountBike(bike);
    // With game time stopped, the lock can run out only on real time. The toggle after 0.1 seconds
    // is ignored and the one after 0.3 works.
    world.GetClock().SetTimeScale(0);
    phone->TogglePhone();
    Advance(world, 0.1f);
    phone->TogglePhone();
    EXPECT_TRUE(phone->IsPhoneClose());
    Advance(world, 0.2f);
    phone->TogglePhone();
    EXPECT_FALSE(phone->IsPhoneClose());

    // The bike is switched off while the arm is still locked from the last toggle, and the lock
    // must not outlive that.
    bike->GetNode().SetActive(false);
    bike->GetNode().SetActive(true);
    Advance(world, 0.3f);
    phone->TogglePhone();
    EXPECT_TRUE(phone->IsPhoneClose());
}

using Hud = DeliveryTest;

// The second message starts at 0.5 and is due to end at 2.5. It is still there at 2.4, past the
// first one's end at 2, and gone at 2.6. It is given no colour, so it keeps the one before.
TEST_F(Hud, ANewMessageRunsItsOwnTimeAndKeepsTheLastColour) {
    Start();
    hud->ShowMountBikeText("First", 2, OrderTexts::kBadNews);
    Advance(world, 0.5f);
    hud->ShowMountBikeText("Second", 2);
    Advance(world, 1.9f);
    EXPECT_EQ(Message(), "Second");
    EXPECT_EQ(hud->mountBikeText->color, OrderTexts::kBadNews);
    Advance(world, 0.2f);
    EXPECT_EQ(Message(), "");
}

// Hiding the badge takes a while. Showing it during that time has to cancel the hiding, or the
// badge would vanish later by itself.
TEST_F(Hud, ABadgeShownAgainWhileItEmptiesStays) {
    Start();
    hud->SetPhoneButtonTimerBadgeVisible(false);
    Advance(world, 0.3f);
    hud->SetPhoneButtonTimerBadgeVisible(true);
    Advance(world, 1);
    EXPECT_TRUE(hud->phoneButtonTimerBadge->IsActive());
}

// Parts of a second are cut off, so 59.99 stays 00:59 and 125.7 is 02:05. Minutes do not roll over
// into hours: 6000 seconds give 100:00.
TEST(Timers, RoundDownToWholeSeconds) {
    const std::pair<float, const char*> cases[] = {
        {0.4f, "00:00"}, {59.99f, "00:59"}, {125.7f, "02:05"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(OrderTexts::MinutesAndSeconds(seconds), text);
}

}  // namespace
}  // namespace courier
