/*
 * Covers what a new player meets: the step-by-step tutorial, the splash screen with its privacy
 * question, and the panel asking for a review. The tutorial tests run on the player stage and move
 * through numbered steps with PlayTo, checking which hints and controls each step opens. The
 * splash and review tests build small worlds of their own and let time pass. Progress is kept in
 * preferences, so tests that begin from an earlier state write them before the part that reads
 * them comes up.
 */
#include <climits>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/bike/BikeFuelSystem.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/ReviewPanelController.h"
#include "game/flow/SplashScreen.h"
#include "game/flow/TutorialUnequipUnlockZone.h"
#include "platform/Application.h"
#include "support/PlayerStage.h"

namespace courier {

namespace {

using Tutorial = FirstTimeTutorial;

class TutorialTest : public PlayerStage {
protected:
    void Launch() {
        Start([&] {
            tutorial = &Add<Tutorial>();
            // Pointers to the Ref fields let one loop give each its own hint node.
            for (Ref<Node>* part : {&tutorial->canvasToEnableAfterMove, &tutorial->promptforPhone,
                                    &tutorial->unequipInBikeCnavas, &tutorial->pickupInteractHintParent}) {
                *part = world.CreateNode("Hint");
            }
            zone = &Add<TutorialUnequipUnlockZone>();
        });
    }
    // The input is taken by reference, so the running game sees the value for the given frames. It
    // is cleared without running another frame, which makes two calls in a row look like unbroken
    // input.
    void Hold(Vec2& input, Vec2 value, int frames) {
        input = value;
        Advance(world, float(frames) * kFrame);
        input = Vec2(0);
    }
    /// Does what each step asks for.
    void PlayTo(int step) {
        // The position in the table is the step being left, so tasks[0] completes looking around
        // and tasks[9] leads to step 10, the end.
        const std::function<void()> tasks[] = {
            [&] {
                Hold(Inputs().look, {1, 0}, 2);
            },
            [&] {
                Hold(Inputs().move, {0, 1}, 2);
            },
            [&] { Mount(); },
            [&] { tutorial->OnPhoneButtonTutorialClicked(); },
            [&] { tutorial->OnCameraToggleTutorialClicked(); },
            [&] { GetOff(); },
            [&] { tutorial->OnBoxStepCompleted(); },
            [&] { Mount(); },
            [&] { GetOff(); },
            [&] { tutorial->OnDeliverStepCompleted(); },
        };
        // Starting from the current step lets a test call PlayTo repeatedly to go further. A step
        // already reached does nothing.
        for (int at = tutorial->Step(); at < step; ++at) {
            tasks[at]();
            Advance(world);
            // A failed ASSERT leaves only this helper, and the calling test runs on.
            ASSERT_EQ(tutorial->Step(), at + 1);
        }
    }
    void GetOff() {
        // The game and the tutorial are told separately: the first call takes the rider off, the
        // second reports the tutorial button.
        game->RequestUnequipBike();
        tutorial->OnUnequipTutorialClicked();
    }
    bool ZoneUnlocksDismount() {
        // The trigger is called directly with the bike's collider, so the bike need not be moved
        // into the zone.
        zone->OnTriggerStay(*Bike().GetNode().Get<Collider>());
        return tutorial->unequipInBikeCnavas->IsActive();
    }

    Tutorial* tutorial = nullptr;
    TutorialUnequipUnlockZone* zone = nullptr;
};

TEST_F(TutorialTest, EachStepOpensAndShutsItsGates) {
    Launch();
    // One launch is carried through all the steps, so a gate that fails to shut again shows up at
    // a later step.
    for (int step = Tutorial::kLook; step <= Tutorial::kDone; ++step) {
        SCOPED_TRACE(step);
        PlayTo(step);
        EXPECT_EQ(tutorial->canvasToEnableAfterMove->IsActive(), step >= 2);
        EXPECT_EQ(tutorial->CanStartFirstOrder(), step >= 3);
        // Steps 2 and 7 are the two whose task is to mount.
        EXPECT_EQ(Tutorial::SuppressBoxUI(), step == 2 || step == 7);
        EXPECT_EQ(tutorial->TutorialBlockBoxInteract(), step == 7 || step == 8);
        // The dismount button stays shut on both rides here because the zone is not triggered and
        // no fuel runs out.
        EXPECT_EQ(tutorial->unequipInBikeCnavas->IsActive(), step == 10);
        EXPECT_EQ(Tutorial::IsCompletedStatic(), step == 10);
        // The hint is requested at each step, but shows only where the task is the box (6) or the
        // delivery (9).
        tutorial->SetOrderInteractHintVisible(true);
        EXPECT_EQ(tutorial->pickupInteractHintParent->IsActive(), step == 6 || step == 9);
    }
}

TEST_F(TutorialTest, LookingCountsOnlyOnFramesInARow) {
    Launch();
    // 0.02 is just enough movement and 0.019 is not. The second frame breaks the run, so the third
    // counts as a first again and the fourth completes the two in a row.
    Hold(Inputs().look, {0.02f, 0}, 1);
    Hold(Inputs().look, {0.019f, 0}, 1);
    Hold(Inputs().look, {0.02f, 0}, 1);
    EXPECT_EQ(tutorial->Step(), Tutorial::kLook);
    Hold(Inputs().look, {0.02f, 0}, 1);
    EXPECT_EQ(tutorial->Step(), Tutorial::kWalk);
}

TEST_F(TutorialTest, TheAcceptPromptRestartsAndTheViewHintEndsByItselfEvenInAPause) {
    Launch();
    PlayTo(Tutorial::kAcceptOrder);
    // The second call comes 3 s into the first. After 6 s in all the prompt is still up, so its
    // 3.5 s were started afresh, and they end during the 0.6 s that follow.
    for (int call = 0; call < 2; ++call) {
        tutorial->ShowPhoneAcceptPromptForTime(3.5f);
        Advance(world, 3);
        EXPECT_TRUE(tutorial->promptforPhone->IsActive());
    }
    Advance(world, 0.6f);
    EXPECT_FALSE(tutorial->promptforPhone->IsActive());

    tutorial->StartCameraToggleTutorial();
    game->PauseGameplay();
    // Nobody presses the view button. The hint must time out within 3.1 s although the game is
    // paused.
    Advance(world, 3.1f);
    EXPECT_EQ(tutorial->Step(), Tutorial::kRideToPickup);
}

TEST_F(TutorialTest, AFailedTripGoesBackToTheRideAndNeedsItsZoneArmedAgain) {
    Launch();
    PlayTo(Tutorial::kAcceptOrder);
    // The zone has no effect before a ride, and this early touch must not use it up.
    EXPECT_FALSE(ZoneUnlocksDismount());
    PlayTo(Tutorial::kRideToDrop);
    EXPECT_TRUE(ZoneUnlocksDismount());

    // Cancelling on the second ride returns to the first one and lifts the block on the box, which
    // has to be picked up again.
    tutorial->OnOrderCancelled_ResetTutorialDeliveryFlow();
    EXPECT_EQ(tutorial->Step(), Tutorial::kRideToPickup);
    EXPECT_FALSE(tutorial->TutorialBlockBoxInteract());
    // The zone has already done its work once, so it stays without effect until it is disabled and
    // enabled again.
    EXPECT_FALSE(ZoneUnlocksDismount());
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    EXPECT_TRUE(ZoneUnlocksDismount());
}

TEST_F(TutorialTest, ATankThatRunsDryOnEitherRideLetsTheRiderGetOff) {
    Launch();
    // The fuel keys end in the bike's node name. They are set before the fuel component is built
    // so that it starts with an empty tank.
    Prefs().SetFloat(BikeFuelSystem::PREF_FUEL_LEFT + Bike().GetNode().name, 0);
    Prefs().SetFloat(BikeFuelSystem::PREF_FUEL_USED + Bike().GetNode().name, 30);
    world.Build([&] { Bike().GetNode().Add<BikeFuelSystem>(); });
    PlayTo(Tutorial::kAcceptOrder);
    EXPECT_FALSE(tutorial->unequipInBikeCnavas->IsActive()) << "the phone's steps keep the rider on";

    PlayTo(Tutorial::kRideToPickup);
    Advance(world);
    EXPECT_TRUE(tutorial->unequipInBikeCnavas->IsActive());
    PlayTo(Tutorial::kRideToDrop);
    // The button is hidden by hand so that finding it active after the next frame proves the empty
    // tank opened it on this ride too.
    tutorial->unequipInBikeCnavas->SetActive(false);
    Advance(world);
    EXPECT_TRUE(tutorial->unequipInBikeCnavas->IsActive());
}

TEST_F(TutorialTest, QuittingCountsAsFinishing) {
    Launch();
    world.Quit();
    EXPECT_TRUE(Tutorial::IsCompletedStatic());
}

TEST_F(TutorialTest, AFinishedTutorialStaysAwayUntilItIsReset) {
    Prefs().SetInt("TUT_FIRST_TIME_DONE", 1);
    Launch();
    // On a finished tutorial a cancelled order must not bring back the ride step.
    tutorial->OnOrderCancelled_ResetTutorialDeliveryFlow();
    EXPECT_EQ(tutorial->Step(), Tutorial::kDone);
    EXPECT_TRUE(tutorial->unequipInBikeCnavas->IsActive());

    tutorial->ResetTutorial();
    EXPECT_EQ(tutorial->Step(), Tutorial::kLook);
    EXPECT_FALSE(Prefs().HasKey("TUT_FIRST_TIME_DONE"));
}

class SplashTest : public testing::Test {
protected:
    SplashTest() {
        // The splash changes to a scene of this name, so one has to be defined, though it can be
        // empty.
        world.DefineScene("Pizza Env", [](World&) {});
        splash.privacyPanel = world.CreateNode("Privacy");
        splash.fillImage = splash.GetNode().Add<Image>();
        splash.percentText = splash.GetNode().Add<Text>();
    }

    World world;
    // The member is created from world before the constructor body runs, so world must be declared
    // first. The body then fills in the panel, image and text before time first advances.
    SplashScreen& splash = world.CreateNode("Splash").Add<SplashScreen>();
};

TEST_F(SplashTest, WaitsForAcceptanceAndThenFillsShortOfTheEnd) {
    // However long the player waits, the panel stays open. The session is counted without
    // acceptance.
    Advance(world, 5);
    EXPECT_EQ(Prefs().GetInt("Session"), 1);
    EXPECT_TRUE(splash.privacyPanel->IsActive());

    splash.OnAcceptPrivacy();
    EXPECT_EQ(Prefs().GetInt("PRIVACY_ACCEPTED"), 1);
    Advance(world, 2);
    EXPECT_NEAR(splash.fillImage->fillAmount, 0.43f, 0.015f);
    // At the pace of the first two seconds the bar would reach about 1.07 after five. It stops
    // near 0.86 instead.
    Advance(world, 3);
    EXPECT_NEAR(splash.fillImage->fillAmount, 0.86f, 0.0101f);
    // The text is compared with the actual fill, since the fill itself is known only within a
    // tolerance.
    EXPECT_EQ(splash.percentText->text, std::to_string(RoundToInt(splash.fillImage->fillAmount * 100)) + "%");
}

TEST_F(SplashTest, ALaterLaunchGoesStraightOnAndItsCountCannotOverflow) {
    Prefs().SetInt("PRIVACY_ACCEPTED", 1);
    Prefs().SetInt("Session", INT_MAX);
    splash.loadNextScene = true;
    Advance(world, 4.2f);
    EXPECT_EQ(world.SceneName(), "Pizza Env");
    // One more than INT_MAX would overflow, so the count stays where it is.
    EXPECT_EQ(Prefs().GetInt("Session"), INT_MAX);
}

class ReviewTest : public testing::Test {
protected:
    ReviewTest() {
        // Links are counted instead of opened.
        world.Use<Application>().browser = [this](const std::string&) { ++linksOpened; };
        world.Build([&] {
            review = &world.CreateNode("Review").Add<ReviewPanelController>();
            review->reviewPanel = world.CreateNode("Panel");
            for (int star = 0; star < 5; ++star)
                review->starButtons.emplace_back(world.CreateNode("Star").Add<Button>());
        });
    }
    bool OpensAfter(int level) {
        // Each call begins with the panel closed and the clock running again, so a panel left open
        // by the level before cannot pass for a new one.
        review->HidePanel();
        Advance(world, 0.4f);
        EXPECT_EQ(world.GetClock().TimeScale(), 1);
        review->TryShowAfterLevelComplete(level);
        Advance(world, 0.2f);
        return review->reviewPanel->IsActive();
    }

    World world;
    ReviewPanelController* review = nullptr;
    int linksOpened = 0;
};

TEST_F(ReviewTest, AsksOnItsLevelsUntilAStarIsTapped) {
    // Level 0 is even too, but must not open the panel.
    for (int level = 0; level <= 4; ++level) EXPECT_EQ(OpensAfter(level), level == 2 || level == 4) << level;
    // The panel from level 4 is still open and holds the game clock at zero.
    EXPECT_EQ(world.GetClock().TimeScale(), 0);
    review->showOn = ReviewPanelController::LevelParity::OddCompletedLevels;
    EXPECT_TRUE(OpensAfter(5));

    // Index 2 is the third star: it ends the asking but opens no link. Level 7 is odd and would
    // otherwise have opened the panel.
    review->starButtons[2]->clicked.Raise();
    EXPECT_EQ(linksOpened, 0);
    EXPECT_FALSE(OpensAfter(7));
}

TEST_F(ReviewTest, FourStarsOpenTheStore) {
    ASSERT_TRUE(OpensAfter(2));
    // Index 3 is the fourth star.
    review->starButtons[3]->clicked.Raise();
    EXPECT_EQ(linksOpened, 1);
}

}  // namespace

}  // namespace courier
