/*
 * Asks the player about personalised ads and derives the consent status from the stored answer.
 * Without an answer the status is what Update or Reset last set. Requests for the form gather in
 * one waiting list while a single form is up; choosing an answer stores it, and closing the form
 * answers the whole list.
 */
#include "platform/ads/house/HouseConsent.h"

#include "platform/Preferences.h"
#include "platform/ads/house/AdArt.h"

namespace courier {
namespace {

using namespace AdArt;

// An answer is stored as this many equal digits, ten times 1 for yes or ten times 0 for no.
constexpr size_t kPurposeCount = 10;
const AdError kNothingToChoose{2, "There are no privacy options to change yet"};

struct Fact {
    const char* symbol;
    const char* text;
};

constexpr Fact kFacts[] = {
    {"storefront", "Courier is free, and now and then shows an ad for one of the shops in its town."},
    {"lock", "Your answer is stored on this device. The game plays the same either way."},
    {"settings", "You can change your mind at any time in the settings."},
};

void AddFacts(Node& card) {
    float top = -116;
    for (const Fact& fact : kFacts) {
        Node& badge = AddShape(card, {{48, top}, Vec2(56), {0, 1}}, kWhite.WithAlpha(0.08f), 28).GetNode();
        AddSymbol(badge, {.size = Vec2(32)}, fact.symbol, kAmber);
        AddText(card, {{124, top + 4}, {548, 64}, {0, 1}}, fact.text, 23, kWhite.WithAlpha(0.88f)).alignment.x = 0;
        // Each row sits 76 units below the last: -116, -192, -268.
        top -= 76;
    }
}

Button& AddAnswer(Node& card, float x, const char* control, Key key, Color color, const char* label) {
    const Vec2 size(300, kTouchTarget);
    Button& button = AddButton(card, {{x, 36}, size, {0.5f, 0}}, control, key, color);
    AddText(button.GetNode(), {.size = size}, label, 28);
    return button;
}

}  // namespace

// A stored answer outranks whatever Update found, even for a player who is under age.
ConsentStatus HouseConsent::Status() const {
    return StoredText(kPurposeConsentsKey).empty() ? statusWithoutAnswer_ : ConsentStatus::Obtained;
}

bool HouseConsent::CanRequestAds() const {
    return Status() == ConsentStatus::Obtained || Status() == ConsentStatus::NotRequired;
}

// Before the first Update the status is unknown unless an answer is stored, so there is nothing to
// offer yet.
bool HouseConsent::ArePrivacyOptionsRequired() const {
    return Status() == ConsentStatus::Obtained || Status() == ConsentStatus::Required;
}

std::string HouseConsent::StoredText(const std::string& key) const {
    return Prefs().GetString(key);
}

int HouseConsent::StoredInt(const std::string& key) const {
    return Prefs().GetInt(key);
}

void HouseConsent::Update(const ConsentRequest& request, AdCompletion done) {
    // A child cannot consent, so is not asked.
    statusWithoutAnswer_ = request.underAge ? ConsentStatus::NotRequired : ConsentStatus::Required;
    house_.AnswerOnMain(done, AdOutcome());
}

// With an answer stored or none needed, the caller is answered at once with an empty outcome and
// sees no form.
void HouseConsent::ShowFormIfRequired(AdCompletion done) {
    if (Status() == ConsentStatus::Required) return OpenForm(std::move(done));
    house_.AnswerOnMain(done, AdOutcome());
}

void HouseConsent::ShowPrivacyOptions(AdCompletion done) {
    if (ArePrivacyOptionsRequired()) return OpenForm(std::move(done));
    house_.AnswerOnMain(done, kNothingToChoose);
}

// Forgets the answer as well as the result of Update, so Update has to run again before the form
// can be shown.
void HouseConsent::Reset() {
    statusWithoutAnswer_ = ConsentStatus::Unknown;
    Prefs().DeleteKey(kGdprAppliesKey);
    Prefs().DeleteKey(kPurposeConsentsKey);
    Prefs().Save();
}

// The caller joins the list first, so it is answered whether it opened the form or found it up.
void HouseConsent::OpenForm(AdCompletion done) {
    waiting_.push_back(std::move(done));
    if (!form_) DrawForm();
}

void HouseConsent::DrawForm() {
    const std::string answer = StoredText(kPurposeConsentsKey);
    form_ = house_.CreateCanvas("Consent form", AdHouse::kForms);
    Node& card = AddDialog(*form_, {720, 540}, answer.empty() ? "Ads in Courier" : "Privacy options");
    AddFacts(card);

    // The first digit speaks for all, because Store writes them all alike.
    const char* question = answer.empty()     ? "May ads be personalised for you?"
                           : answer[0] == '1' ? "Personalised ads are allowed. Keep allowing them?"
                                              : "Personalised ads are off. Allow them?";
    AddText(card, {{0, 140}, {640, 44}, {0.5f, 0}}, question, 26);
    AddAnswer(card, -162, "consent_decline", Key::Backspace, kSlate, "Don't allow").clicked.Add(*this, [this] {
        Store(false);
    });
    AddAnswer(card, 162, "consent_accept", Key::Return, kTeal, "Allow").clicked.Add(*this, [this] { Store(true); });
    // The first time there is no close button, so the player has to choose. Later, closing keeps
    // the earlier answer.
    if (answer.empty()) return;
    AddCloseButton(card, "close").clicked.Add(*this, &HouseConsent::CloseForm);
}

void HouseConsent::Store(bool consents) {
    Prefs().SetInt(kGdprAppliesKey, 1);
    Prefs().SetString(kPurposeConsentsKey, std::string(kPurposeCount, consents ? '1' : '0'));
    Prefs().Save();
    CloseForm();
}

void HouseConsent::CloseForm() {
    form_->Destroy();
    // The list is emptied before the answers go out, so a caller who asks again starts a new one.
    // The outcome is the same for yes, no and close; the choice itself is read from the stored
    // answer.
    for (const AdCompletion& done : std::exchange(waiting_, {})) house_.AnswerOnMain(done, AdOutcome());
}

}  // namespace courier
