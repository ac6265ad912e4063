/*
 * Plays the game through its keys and controls until a chosen goal is reached. Every round looks
 * at the state afresh and does one thing: answer a panel, follow the tutorial, wait for an order,
 * ride or serve on foot. Little is remembered between rounds, so a step that fails is simply tried
 * again. Walking and riding are left to two helpers that are called again each round until they
 * report arrival.
 */
#include "playtest/Bot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bike/BikeFuelSystem.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/DeliveryBoxAnimator.h"
#include "game/delivery/OrderAlertHUD.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/delivery/OrderTexts.h"
#include "game/economy/CurrencyManager.h"
#include "game/flow/FirstTimeTutorial.h"
#include "playtest/Sight.h"

namespace courier {
namespace {

using State = OrderPhoneManager::DeliveryState;
using Tutorial = FirstTimeTutorial;

constexpr double kPatience = 900;  ///< Seconds.
constexpr double kLongestAd = 12;
constexpr int kOpeningFrames = 20;  ///< By then the checkpoint has placed everything, and the scene has faded in.
constexpr float kPanelAnimation = 0.5f;
constexpr float kWalkingDistance = 22;  ///< With the bike parked this near a door, the rest is done on foot.

OrderPhoneManager& Orders() {
    return *OrderPhoneManager::Instance;
}

BikePhoneRig& Phone() {
    return *EquippedBike()->GetNode().Get<BikePhoneRig>();
}

bool IsRiding() {
    return GameManager::Instance->IsPlayerOnBike();
}

bool CanAffordFuel() {
    return CurrencyManager::Instance->CanAfford(EquippedBike()->GetNode().Get<BikeFuelSystem>()->FuelPrice());
}

bool IsNear(const Node& node, const Vec3& place, float distance) {
    return glm::distance(node.Position(), place) < distance;
}

}  // namespace

std::optional<Bot::Goal> Bot::GoalNamed(std::string_view name) {
    // The place in this list becomes the Goal, so the order must match the enum: "offer" is at 2.
    // An unknown name gives nothing.
    constexpr std::string_view kNames[] = {"town", "riding", "offer", "accepted", "picked-up", "stored", "delivered"};
    const auto* found = std::ranges::find(kNames, name);
    return found == std::end(kNames) ? std::nullopt : std::optional(Goal(found - kNames));
}

// Starts a new Bot each time, so an earlier delivery does not count towards Delivered. Patience is
// measured on the game's clock. Keys and fingers are released before success or failure is
// reported, and a game that quits short of the goal also throws.
void Bot::Play(Playtest& playtest, Goal goal) {
    World& world = playtest.GetWorld();
    Bot bot(playtest, goal);
    const double deadline = world.GetClock().WallTime() + kPatience;
    while (!bot.HasReachedGoal() && world.GetClock().WallTime() < deadline && !world.HasQuit()) {
        bot.Act();
        playtest.Wait();
    }
    bot.LetGo();
    if (!bot.HasReachedGoal()) throw std::runtime_error("the bot has given up");
}

bool Bot::HasReachedGoal() {
    if (!EquippedBike() || playtest_.FramesInScene() < kOpeningFrames) return false;
    switch (goal_) {
        case Goal::Town:
            return !IsInterrupted();
        case Goal::Riding:
            return IsRiding() && !IsInterrupted();
        case Goal::Offer:
            return Orders().State() == State::Offer;
        case Goal::Accepted:
            return Orders().IsDeliveringNow();
        case Goal::PickedUp:
            return Orders().State() == State::ToDrop;
        case Goal::Stored:
            return Orders().IsParcelInBox();
        case Goal::Delivered:
            break;
    }
    // The order's state alone cannot show that this bot delivered, so ServeOnFoot notes it.
    return hasDelivered_;
}

// Without a bike the town is not there yet, which counts as interrupted so that Act answers the
// panels before it. For goals beyond Riding the controls are searched on every 16th frame only, so
// a panel that does not pause may go unnoticed for 15 frames.
bool Bot::IsInterrupted() {
    const Clock& clock = playtest_.GetWorld().GetClock();
    if (!EquippedBike() || clock.TimeScale() == 0 || clock.IsHeld()) return true;
    // Some panels do not pause the game. Looking for them is too slow for every frame of a ride.
    if (clock.Frame() % 16 != 0 && goal_ > Goal::Riding) return false;
    return playtest_.FindControl("close") || playtest_.FindControl("consent_accept");
}

// The order of these checks matters: a panel blocks everything else, and the tutorial's first
// steps come before any order.
void Bot::Act() {
    if (IsInterrupted()) return AnswerPanel();
    if (playtest_.FramesInScene() < kOpeningFrames) return;
    if (Tutorial::instance->Step() == Tutorial::kLook) return walker_.Turn(5, 0);
    if (Tutorial::instance->Step() == Tutorial::kWalk) return playtest_.HoldOnly({Key::W});

    const Node* door = Orders().CurrentTarget();
    if (!door) return AwaitOrder();
    // A parcel in hand is put in the box before mounting. Stored without one goes on below to
    // fetch it.
    if (goal_ == Goal::Riding || goal_ == Goal::Stored) {
        if (Orders().IsParcelInHand()) return UseBox(OrderTexts::kPutInBox);
        if (goal_ == Goal::Riding) return Mount();
    }
    IsRiding() ? Travel(door->Position()) : ServeOnFoot(door->Position());
}

void Bot::AnswerPanel() {
    LetGo();
    const double now = playtest_.GetWorld().GetClock().WallTime();
    // Broke means an empty tank and no money to fill it, which leaves the rewarded ad as the first
    // thing to try.
    const bool isBroke =
        EquippedBike() && !CanAffordFuel() && EquippedBike()->GetNode().Get<BikeFuelSystem>()->FuelLeftSeconds() <= 0;
    // Waits while the ad may still run, up to 12 s after the tap, so that nothing else is pressed
    // meanwhile.
    if (isBroke && now < watchAdUntil_) return playtest_.Wait(0.5f);
    if (isBroke && TryTap("reward")) {
        watchAdUntil_ = now + kLongestAd;
        return;
    }
    const char* forFuel = isBroke ? "coins" : "fuel_buy";
    // Taps the first control found and leaves the rest to the next round. Closing comes last, or
    // the bot would shut the fuel panel without buying.
    for (const char* control : {"consent_accept", "privacy_accept", "ad_close", "retry", forFuel, "close"}) {
        if (TryTap(control)) return playtest_.Wait(kPanelAnimation);
    }
    playtest_.Wait(0.1f);
}

void Bot::AwaitOrder() {
    if (!IsRiding()) return Mount();
    // Keeps braking each round until the bike stands, and accepts only when there is an offer.
    if (!rider_.Stop(*EquippedBike()) || Orders().State() != State::Offer) return;
    if (!Phone().IsPhoneClose()) playtest_.Press(Key::Tab);
    playtest_.Wait(0.4f);
    // If the button is not there yet, the next round tries again.
    TryTap("accept");
}

void Bot::Travel(const Vec3& door) {
    walker_.LiftFinger();
    // Leaving the first-person view also lowers the phone.
    if (GameManager::Instance->viewState == GameManager::ViewState::FPS) return playtest_.Press(Key::V);
    // The same key mounts and dismounts, so it is pressed only on arrival.
    if (rider_.RideTo(*EquippedBike(), Flat(door))) playtest_.Press(Key::F);
}

void Bot::ServeOnFoot(const Vec3& door) {
    const int step = Tutorial::instance->Step();
    // In these steps the tutorial waits for a ride, so the bot mounts even when the door is near.
    const bool mustRide =
        step == Tutorial::kRideToPickup || step == Tutorial::kMountAgain || step == Tutorial::kRideToDrop;
    const bool isParkedNear = IsNear(EquippedBike()->GetNode(), door, kWalkingDistance);

    if (Orders().IsParcelInHand()) {
        // The parcel goes into the box when the tutorial asks for it, or when both the bike and
        // the player are 22 or more from the door; otherwise it is carried there.
        if (step == Tutorial::kPickUpAndStore || !(isParkedNear || IsNear(*PlayerNode(), door, kWalkingDistance))) {
            return UseBox(OrderTexts::kPutInBox);
        }
        if (Interact(OrderTexts::kDeliver)) {
            // Stays false if the press did not end the delivery, and the next round tries again.
            hasDelivered_ = !Orders().IsDeliveringNow();
        } else if (walker_.WalkTo(door, 1.3f)) {
            walker_.Turn(20, 0);  // Until the aim has left the box, whose button would come first.
        }
    } else if (mustRide || !isParkedNear) {
        Mount();
    } else if (Orders().IsParcelInBox()) {
        UseBox(OrderTexts::kTakeFromBox);
    } else if (!Interact(OrderTexts::kPickUp)) {
        walker_.WalkTo(door, 0.5f);
    }
}

void Bot::Mount() {
    // Pressing F while riding would get the player off again.
    if (IsRiding()) return;
    if (!GameManager::Instance->bikeInRange) {
        walker_.WalkTo(EquippedBike()->GetNode().Position(), 0.5f);
        return;
    }
    LetGo();
    playtest_.Press(Key::F);
}

void Bot::UseBox(std::string_view label) {
    const DeliveryBoxAnimator& box = *Phone().deliveryBox;
    // Does nothing while the box is moving. The button is tried before walking, so the bot stops
    // as soon as it is offered.
    if (box.IsBusy() || Interact(label)) return;
    if (walker_.WalkTo(box.GetNode().Position(), 2.2f)) walker_.LookAt(box.GetNode().Position());
}

// Presses E only if the button shows the expected label, because the same key serves several
// actions. Movement is released first.
bool Bot::Interact(std::string_view label) {
    const OrderAlertHUD& hud = *OrderAlertHUD::Instance;
    if (!hud.orderInteractButton->IsActiveInHierarchy() || hud.orderInteractButtonText->text != label) return false;
    LetGo();
    playtest_.Press(Key::E);
    return true;
}

bool Bot::TryTap(std::string_view control) {
    if (!playtest_.FindControl(control)) return false;
    playtest_.Tap(control);
    return true;
}

void Bot::LetGo() {
    playtest_.HoldOnly({});
    walker_.LiftFinger();
}

}  // namespace courier
