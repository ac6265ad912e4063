/*
 * Walks through consent gathering and the provider start that depends on it, with the test
 * answering each request by hand. An update request comes first, then the form if one is needed,
 * and then the start, whose answer decides whether ads may be shown. An earlier stored answer
 * shortens this path, while a stall or an error must still end in a start. The last tests cover
 * the inspector and the delayed start-up actions.
 */
#include "AdRig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMobInitialization.h"
#include "game/ads/GoogleMobileAdsConsentController.h"

namespace courier {
namespace {

using ConsentController = GoogleMobileAdsConsentController;

class Consent : public AdRig {
protected:
    /// Adds the pair of components and runs their first frame.
    void Begin() {
        // The button, the popup and the link between the two components are set inside Build,
        // before the first frame runs. A second call adds another pair and points the fixture at
        // it.
        world.Build([&] {
            Node& node = world.CreateNode("Consent");
            consent = node.Add<ConsentController>();
            consent->_privacyButton = node.Add<Button>();
            consent->_errorPopup = node.CreateChild("Popup");
            consent->_errorText = consent->_errorPopup->Add<Text>();
            controller = node.Add<GoogleMobileAdsController>();
            controller->_consentController = consent;
        });
        Advance(world);
    }

    // Answers on the test's own thread, unlike Answer. The callback is taken by value, since
    // running it may add requests to the very list it was read from.
    void AnswerInPlace(AdCompletion done, const AdOutcome& outcome = {}) {
        done(outcome);
        Advance(world, 0.1f);
    }

    // The base class constructor has already made the provider by the time this reference is
    // bound.
    ScriptedAdProvider::ConsentScript& script = provider->consent;
    const AdStartStatus started = std::vector<AdapterStatus>{{"one", true}};
    Ref<ConsentController> consent;
    Ref<GoogleMobileAdsController> controller;
};

TEST_F(Consent, TheFormComesFirstAndThenTheProviderStarts) {
    EXPECT_TRUE(ConsentController::isPersonalized()) << "never stored";
    Begin();
    AnswerInPlace(script.updates.at(0));
    EXPECT_FALSE(consent->_privacyButton->interactable);
    EXPECT_THAT(provider->starts, IsEmpty());

    script.status = ConsentStatus::Obtained;
    // Ten refused purposes turn personalised ads off, and the second form below turns them on
    // again by granting all ten.
    script.purposes = "0000000000";
    AnswerInPlace(script.forms.at(0));
    EXPECT_TRUE(consent->_privacyButton->interactable);
    EXPECT_FALSE(ConsentController::isPersonalized());

    Answer(provider->starts.at(0), started);
    EXPECT_TRUE(ads->CanShowAd());
    EXPECT_TRUE(log.Has("Adapter one is Ready"));
    ASSERT_EQ(provider->mediation.size(), 7u);
    EXPECT_EQ(std::get<std::string>(provider->mediation[3].value), "true");

    controller->OpenPrivacyOptions();
    script.purposes = "1111111111";
    AnswerInPlace(script.forms.at(1));
    // Goes past the 10-second limit. A time-out still running would have set personalised ads back
    // to off.
    Advance(world, 11);
    EXPECT_TRUE(ConsentController::isPersonalized()) << "the time-out has been called off";
}

TEST_F(Consent, AnEarlierAnswerStartsTheProviderAtOnceAndOnlyOnce) {
    // Set before Begin, so the start goes out while the update request is still unanswered.
    script.status = ConsentStatus::Obtained;
    Begin();
    EXPECT_EQ(provider->starts.size(), 1u);
    AnswerInPlace(script.updates.at(0));
    Answer(provider->starts[0], started);
    // A second pair of components in the same world must not start the provider again.
    Begin();
    EXPECT_EQ(provider->starts.size(), 1u);
    EXPECT_THAT(script.forms, IsEmpty());
}

TEST_F(Consent, TheProviderWaitsForTheRemoteValueService) {
    ProvideServices(world, folder);
    Ref<Component> remote;
    world.Build([&] {
        remote = world.CreateNode("Remote").Add<Quorvantel::Firebase::FirebaseManager>();
        remote->SetEnabled(false);
    });
    script.status = ConsentStatus::Obtained;
    Begin();
    // Also outlasts the 10-second consent limit, which shows that the time-out does not get round
    // the wait for the service.
    Advance(world, 20);
    EXPECT_THAT(provider->starts, IsEmpty());
    remote->SetEnabled(true);
    Advance(world, 0.1f);
    EXPECT_EQ(provider->starts.size(), 1u);
}

TEST_F(Consent, AStallTimesOutAndALateErrorRetriesAFailedStart) {
    Prefs().SetInt("UMP_isEurArea", 1);
    script.gdprApplies = 0;
    // The limit has to run out in real time, even while the game is paused.
    world.GetClock().SetTimeScale(0);
    Begin();
    EXPECT_NEAR(SecondsUntil([&] { return !provider->starts.empty(); }), 10, 0.25);
    EXPECT_TRUE(log.Has("Failed to gather consent with error: Consent Timeout: Failed within 10 seconds."));
    EXPECT_FALSE(ConsentController::isPersonalized() || ConsentController::isEurArea());
    // A time-out is logged but not shown to the player, while the real error that arrives later
    // opens the popup.
    EXPECT_FALSE(consent->_errorPopup->IsActive());

    // An empty status means that the start failed, which leaves room for another try. The late
    // consent error then brings the second start.
    Answer(provider->starts[0], std::nullopt);
    EXPECT_FALSE(ads->CanShowAd());
    AnswerInPlace(script.updates.at(0), error);
    EXPECT_EQ(provider->starts.size(), 2u);
    EXPECT_TRUE(consent->_errorPopup->IsActive() && consent->_privacyButton->interactable);
    EXPECT_EQ(consent->_errorText->text, "no fill");
}

TEST_F(Consent, AnswersAfterTheSceneChangeAreDroppedButAStartUnderWayFinishes) {
    script.status = ConsentStatus::Obtained;
    Begin();
    controller->OpenPrivacyOptions();
    world.DefineScene("Next", [](World&) {});
    // Takes the consent components away while an update, a form and a start are all unanswered.
    // The ad layer stays, so the start can still take effect.
    world.LoadScene("Next");
    AnswerInPlace(script.updates.at(0), error);
    AnswerInPlace(script.forms.at(0), error);
    EXPECT_FALSE(log.Has("no fill"));
    Answer(provider->starts.at(0), started);
    EXPECT_TRUE(ads->CanShowAd());
}

TEST_F(Consent, PersonalisedAdsNeedSevenPurposes) {
    Begin();
    // Purposes 1, 2, 3, 4, 7, 9 and 10 must be granted. "1111001011" has just those, "1111000011"
    // lacks the seventh, and an eleventh digit is ignored. Fewer than ten digits fail even when
    // all are 1, as does a string that is empty or cannot be read.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"1111001011", true},  {"111111111", false}, {"11110010110", true}, {"1111000011", false}, {"1111111111", true},
        {std::nullopt, false}, {"", false}};
    for (const auto& [purposes, expected] : cases) {
        script.purposes = purposes;
        consent->CheckPurposeConsentSafe();
        Advance(world);
        EXPECT_EQ(ConsentController::isPersonalized(), expected) << purposes.value_or("unreadable");
    }
    EXPECT_TRUE(ConsentController::isEurArea());
}

TEST_F(Consent, OneRequestRunsAtATime) {
    Begin();
    consent->testDeviceHashedId = "mine";
    // The update from Begin is unanswered, so this call sends nothing. After StopConsentRequest
    // the same call goes through with the new settings.
    consent->GatherConsent(true, true, {});
    EXPECT_EQ(script.updates.size(), 1u);
    consent->StopConsentRequest();
    consent->GatherConsent(true, true, {});
    EXPECT_TRUE(script.request.underAge);
    EXPECT_THAT(script.request.debug.value().testDeviceIds, ElementsAre("mine"));
}

TEST_F(Consent, TheInspectorIsMentionedOnlyWhenItFails) {
    ads->ShowAdInspector();
    // No error means that the inspector closed normally, which leaves nothing in the log.
    Answer(provider->inspector, std::nullopt);
    Answer(provider->inspector, error);
    EXPECT_EQ(log.Count("Ad Inspector"), 1);
    EXPECT_TRUE(log.Has("Ad Inspector Failed to Open with Error: no fill"));
}

TEST_F(Consent, StartUpActionsFollowEachOtherUntilTheirNodeIsGone) {
    auto& list = world.CreateNode("Actions").Add<AdMobInitialization>();
    // Each number is a delay in seconds counted from the action before it. The first two run after
    // 1 and 1 + 0 seconds, the third 2 seconds later, and the fourth is cut off when the node
    // goes.
    list._onInitializedEvents = {{1}, {0}, {2}, {1}};
    for (auto& entry : list._onInitializedEvents) entry.Action.Add(Note("action"));
    // Five seconds without a started provider must not use up any of the delays.
    Advance(world, 5);
    ReportProviderStarted();
    EXPECT_NEAR(SecondsUntil([&] { return heard.size() == 2; }), 1.1, 0.15);
    EXPECT_NEAR(SecondsUntil([&] { return heard.size() == 3; }), 2, 0.15);
    list.GetNode().Destroy();
    ReportProviderStarted();
    Advance(world, 5);
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace courier
