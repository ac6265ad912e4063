/*
 * Works out, frame by frame, the one thing a newcomer should do next and puts it on a card.
 * OnFrame passes the tutorial, the game and the orders to Advise, which leaves the choice to the
 * function for a walker, an idle rider or a delivering rider, or returns null for no advice.
 * IsPointedOut then drops what a hint on the control already says, and Show touches the card only
 * when the advice changes.
 */
#include "scenes/game/TutorialCoach.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"

namespace courier {

namespace {

using Advice = TutorialCoach::Advice;
using Tutorial = FirstTimeTutorial;

// IsPointedOut and Show compare advice by address and not by text, so each piece must stay a
// single object that is handed on by pointer.
constexpr Advice kFindBike{"directions_walk", "Walk to your bike", "Follow the green arrows"};
constexpr Advice kGetOn{"motorcycle", "Get on your bike", "Tap Ride or press F"};
constexpr Advice kStopForPhone{"pan_tool", "Stop to use the phone", "Hold the brake or Space"};
constexpr Advice kWaitForOrder{"hourglass_empty", "Wait for an order", "The phone will ring in a moment"};
constexpr Advice kAnswerPhone{"notifications_active", "An order has come in!", "Tap the phone or press Tab"};
constexpr Advice kAcceptOrder{"check_circle", "Accept the order", "Tap Accept or press Enter"};
constexpr Advice kLowerPhone{"smartphone", "Put the phone away", "Tap the phone or press Tab"};
constexpr Advice kRideToVendor{"store", "Ride to the pickup point", "Use the arrow buttons or W A S D"};
constexpr Advice kRideToCustomer{"home", "Ride to the customer", "Follow the route on the map"};
constexpr Advice kBrake{"pan_tool", "You're there: stop", "Hold the brake or Space"};
constexpr Advice kGetOff{"directions_walk", "Get off the bike", "Tap Get off or press F"};
constexpr Advice kMeetVendor{"store", "Collect the order", "Walk up to the vendor"};
constexpr Advice kStoreParcel{"archive", "Put it in your bike's box", "Go there, aim the dot at the box"};
constexpr Advice kFetchParcel{"unarchive", "Take the order out", "Drag to aim the dot at the box"};
constexpr Advice kMeetCustomer{"home", "Hand the order over", "Walk up to the customer"};
constexpr Advice kRefuel{"local_gas_station", "Your tank is empty", "Throttle or W opens refuelling"};

/// Metres from a vendor or a customer within which the ride is over.
constexpr float kArrivalDistance = 12;
/// How far right the card moves to clear the raised phone, into the room that the pedals leave.
constexpr float kBesidePhone = 416;

bool IsShown(const Node* node) {
    return node && node->IsActive();
}

bool IsPhoneUp(const GameManager& game) {
    const BikePhoneRig* phone = game.CurrentBikePhoneRig();
    return phone && phone->IsPhoneClose();
}

// Rolling backwards counts too. OnFrame makes sure that there is a current bike before this is
// reached.
bool IsMoving(const GameManager& game) {
    return std::abs(game.currentBike->CurrentSpeed()) > game.dismountSpeedThreshold;
}

// Without a target there is nowhere to arrive. At 11.9 metres the bike has arrived, at exactly 12
// it has not.
bool HasBikeArrived(const GameManager& game, const OrderPhoneManager& orders) {
    const Node* target = orders.CurrentTarget();
    return target && glm::distance(target->Position(), game.currentBike->GetNode().Position()) < kArrivalDistance;
}

// The first match wins. A parcel in the hand goes to the customer during the deliver hint step and
// to the box at other times. One in the box is fetched during that step only; otherwise the walker
// is sent to the bike.
const Advice* AdviseWalker(const Tutorial& tutorial, const GameManager& game, const OrderPhoneManager& orders) {
    const bool delivering = tutorial.IsDeliverHintStep();
    if (orders.State() == OrderPhoneManager::DeliveryState::ToPickup) return &kMeetVendor;
    if (orders.IsParcelInHand()) return delivering ? &kMeetCustomer : &kStoreParcel;
    if (orders.IsParcelInBox() && delivering) return &kFetchParcel;
    return game.bikeInRange ? &kGetOn : &kFindBike;
}

const Advice* AdviseIdleRider(const Tutorial& tutorial, const GameManager& game, const OrderPhoneManager& orders) {
    const bool offered = orders.State() == OrderPhoneManager::DeliveryState::Offer;
    if (IsPhoneUp(game)) return offered ? &kAcceptOrder : &kWaitForOrder;
    // At kRaisePhone the rider is sent to the phone even without an offer; at other steps there is
    // nothing to answer yet.
    if (!offered && tutorial.Step() != Tutorial::kRaisePhone) return &kWaitForOrder;
    return IsMoving(game) ? &kStopForPhone : &kAnswerPhone;
}

const Advice* AdviseRider(const Tutorial& tutorial, const GameManager& game, const OrderPhoneManager& orders) {
    if (IsPhoneUp(game)) return &kLowerPhone;
    // Comes before the fuel test: with this canvas shown, a stranded rider 10 metres from the
    // target is told to stop or get off, not to refuel.
    if (IsShown(tutorial.unequipInBikeCnavas) && HasBikeArrived(game, orders))
        return IsMoving(game) ? &kBrake : &kGetOff;
    if (Tutorial::IsRiderStranded()) return &kRefuel;
    return orders.IsParcelInBox() ? &kRideToCustomer : &kRideToVendor;
}

const Advice* Advise(const Tutorial& tutorial, const GameManager& game, const OrderPhoneManager& orders) {
    if (tutorial.Step() < Tutorial::kMount || tutorial.Step() == Tutorial::kDone) return nullptr;
    if (!game.IsPlayerOnBike()) return AdviseWalker(tutorial, game, orders);
    return orders.IsDeliveringNow() ? AdviseRider(tutorial, game, orders) : AdviseIdleRider(tutorial, game, orders);
}

/// Whether a hint on the control itself says the same already.
bool IsPointedOut(const Advice* advice, const Tutorial& tutorial, bool offersInteraction) {
    if (advice == &kGetOn) return IsShown(tutorial.equipBikeHintParent);
    if (advice == &kGetOff) return IsShown(tutorial.unequipHintParent);
    if (advice == &kAnswerPhone) return IsShown(tutorial.phoneButtonHintParent);
    if (advice == &kAcceptOrder) return IsShown(tutorial.promptforPhone);
    // Covers all other advice, and null as well, for which either answer leaves the card hidden.
    return IsShown(tutorial.pickupInteractHintParent) && offersInteraction;
}

}  // namespace

void TutorialCoach::OnFrame() {
    const Tutorial* tutorial = Tutorial::instance;
    const GameManager* game = GameManager::Instance;
    const OrderPhoneManager* orders = OrderPhoneManager::Instance;
    if (!tutorial || !game || !game->currentBike || !orders) return;

    // Alpha hides the hints during a pause without switching the card off, so the advice is still
    // there afterwards.
    hints->alpha = GetClock().TimeScale() > 0 ? 1 : 0;
    const Advice* advice = Advise(*tutorial, *game, *orders);
    card->Get<UiRect>()->position.x = IsPhoneUp(*game) ? kBesidePhone : 0;
    interactGoal->text = interactLabel->text;
    Show(IsPointedOut(advice, *tutorial, interactLabel->IsActiveAndEnabled()) ? nullptr : advice);
}

void TutorialCoach::Show(const Advice* advice) {
    // The card must start out hidden, because a first null equals the initial shown_ and returns
    // here. The same return keeps unchanged advice from switching the card off and on in every
    // frame.
    if (advice == std::exchange(shown_, advice)) return;
    card->SetActive(false);
    if (!advice) return;
    icon->symbol = advice->icon;
    goal->text = advice->goal;
    how->text = advice->how;
    card->SetActive(true);
}

}  // namespace courier
