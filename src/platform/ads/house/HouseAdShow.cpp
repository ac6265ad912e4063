/*
 * Puts up a full-screen ad, counts how long it has been watched, and lets the player out with or
 * without a reward. Open either queues the request behind the show that is up or builds a canvas,
 * draws its parts once and calls Refresh. From then on OnFrame adds to the watched time, and
 * Refresh derives the visible state of the parts from that one number. Both ways out lead to
 * Close, which answers the listener, destroys the canvas and starts the next queued request.
 */
#include "platform/ads/house/HouseAdShow.h"

#include <fmt/core.h>

#include "platform/ads/house/AdArt.h"

namespace courier {
namespace {

using namespace AdArt;

// The sunburst and the plate share this centre, so the rays spread from behind the dish.
const Vec2 kPlateCenter{-310, -10};
// The progress bar and the collect button both take this spot; Refresh must never show the two
// together.
const Spot kRewardSpot{{0, 36}, {460, kTouchTarget}, {0.5f, 0}};

/// The small dishes that are strewn around the poster.
struct Garnish {
    Vec2 anchor;
    float size, tilt;
};

// Anchors are fractions of the canvas, so the dishes stay near the edges whatever the shape of the
// screen.
const Garnish kGarnishes[] = {
    {{0.04f, 0.74f}, 70, 18}, {{0.06f, 0.1f}, 92, -14},  {{0.5f, 0.78f}, 60, -22},
    {{0.95f, 0.7f}, 64, 12},  {{0.93f, 0.09f}, 100, 20},
};

// Rounds up, so that a started second still counts: 0.2 s into 3 s leaves 2.8 and reads 3. Past
// the end the result is zero or less, but Refresh has hidden the text by then.
int SecondsLeft(float watched, float of) {
    return int(std::ceil(of - watched));
}

}  // namespace

void HouseAdShow::Open(AdHouse& house, FullScreenFormat format, const Campaign& campaign, FullScreenListener listener) {
    // A queued request keeps its own copy of the campaign and listener, and its listener hears
    // nothing until the ad is really up. When its turn comes it passes through this check again.
    if (house.world.FindComponent<HouseAdShow>(Inactive::Skip)) {
        house.waitingFullScreen.push_back(
            [&house, format, campaign, listener = std::move(listener)] { Open(house, format, campaign, listener); });
        return;
    }
    // These answers must go out before the listener is moved into the show below.
    house.AnswerOnWorker(listener.opened);
    house.AnswerOnWorker(listener.impression);
    house.AnswerOnWorker(listener.paid, AdHouse::kEarnings);

    Node& canvas = house.CreateCanvas("Full-screen ad", AdHouse::kFullScreen);
    // The show holds the game's clock while it is enabled, so its own canvas is told to play on
    // regardless.
    canvas.PlayWhileHeld();
    auto& show = canvas.Add<HouseAdShow>(house, format == FullScreenFormat::Rewarded, std::move(listener));
    show.DrawPoster(campaign);
    show.DrawWayOut();
    show.DrawRewardBar();
    // Sets the first state at once; otherwise the close and collect buttons would be visible until
    // the first frame.
    show.Refresh();
}

void HouseAdShow::DrawPoster(const Campaign& campaign) {
    Node& canvas = GetNode();
    AddCover(canvas, campaign.color).bottomShade = 0.62f;
    AddSunburst(canvas, {kPlateCenter, Vec2(1800)});
    for (const Garnish& garnish : kGarnishes) {
        Image& dish = AddEmoji(canvas, {.size = Vec2(garnish.size), .anchor = garnish.anchor}, campaign.emoji);
        dish.color = kWhite.WithAlpha(0.45f);
        dish.GetNode().SetLocalRotation(AngleAxis(garnish.tilt, kForward));
    }
    AddAwning(canvas, 124, campaign.color.Shaded(0.72f));
    plate_ = AddPlate(canvas, {kPlateCenter, Vec2(350)}, campaign.emoji);

    Text& name = AddText(canvas, {{230, 70}, {660, 120}}, campaign.name, 88);
    name.shadow = true;
    AddText(canvas, {{230, -22}, {620, 56}}, campaign.slogan, 38, kCream);
    Node& invitation = AddShape(canvas, {{230, -112}, {380, 60}}, kBlack.WithAlpha(0.28f), 30).GetNode();
    AddSymbol(invitation, {{-135, 0}, Vec2(34)}, "place", kCream);
    AddText(invitation, {{22, 0}, {270, 44}}, "Find us in town", 28);
    AddAdMark(canvas, {{28, -34}, {84, 52}, {0, 1}});
}

void HouseAdShow::DrawWayOut() {
    countdown_ = AddShape(GetNode(), kCloseSpot, kInk.WithAlpha(0.9f), kCloseSpot.size.x).GetNode();
    countdownRing_ = AddShape(*countdown_, {.size = kCloseSpot.size - 12.0f}, kAmber, kCloseSpot.size.x);
    countdownRing_->ringWidth = 5;
    countdownRing_->fill = Image::Fill::Radial;
    countdownText_ = AddText(*countdown_, {.size = kCloseSpot.size}, "", 32);

    Button& close = AddCloseButton(GetNode(), "ad_close");
    close.clicked.Add(*this, &HouseAdShow::Close);
    closeButton_ = close.GetNode();
}

// Draws the bar and the button for every format; an ad without a reward keeps both hidden through
// Refresh.
void HouseAdShow::DrawRewardBar() {
    rewardBar_ = AddShape(GetNode(), kRewardSpot, kInk.WithAlpha(0.9f), 24).GetNode();
    rewardText_ = AddText(*rewardBar_, {{0, 10}, {420, 36}}, "", 24);
    const Spot track{{0, -20}, {400, 10}};
    AddShape(*rewardBar_, track, kSlate, 5);
    rewardFill_ = AddShape(*rewardBar_, track, kAmber, 5);
    rewardFill_->fill = Image::Fill::Horizontal;

    Button& collect = AddButton(GetNode(), kRewardSpot, "ad_collect", Key::Return, kCream);
    AddText(collect.GetNode(), {.size = kRewardSpot.size}, "Collect your reward", 30, kInk);
    collect.clicked.Add(*this, &HouseAdShow::Close);
    collectButton_ = collect.GetNode();
}

void HouseAdShow::OnFrame() {
    // Wall time is used because the game's clock is held. Time in the background does not count,
    // so nobody earns the reward by leaving the game.
    if (!GetWorld().IsInBackground()) watched_ += GetClock().WallDelta();
    Refresh();
}

void HouseAdShow::Refresh() {
    // The plate rocks by an angle of up to 6 either way, once in about 3.9 seconds (2π / 1.6).
    plate_->SetLocalRotation(AngleAxis(6 * std::sin(1.6f * watched_), kForward));

    // A rewarded ad can also be closed from 3 s on, but leaving before 8 s forfeits the reward.
    const bool closable = watched_ >= kSecondsUntilClosable;
    closeButton_->SetActive(closable);
    countdown_->SetActive(!closable);
    // Runs from full to empty: 1.5 s of 3 leaves 0.5. The clamp holds it at 0 afterwards.
    countdownRing_->fillAmount = Clamp01(1 - watched_ / kSecondsUntilClosable);
    countdownText_->text = std::to_string(SecondsLeft(watched_, kSecondsUntilClosable));

    collectButton_->SetActive(HasEarnedReward());
    rewardBar_->SetActive(offersReward_ && !HasEarnedReward());
    rewardFill_->fillAmount = Clamp01(watched_ / kSecondsUntilReward);
    rewardText_->text = fmt::format("Watch {} s more for your reward", SecondsLeft(watched_, kSecondsUntilReward));
}

// The reward waits for the close, so that the player sees the money arrive.
void HouseAdShow::Close() {
    // The close button pays too once the time is up, since it leads here like the collect button.
    // The reward is posted ahead of the closing.
    if (HasEarnedReward()) house_.AnswerOnWorker(listener_.rewarded, AdReward{"coins", 1});
    house_.AnswerOnWorker(listener_.closed);
    GetNode().Destroy();
    if (house_.waitingFullScreen.empty()) return;
    // Taken out of the queue before it runs, because the call may itself add to the queue.
    const std::function<void()> next = std::move(house_.waitingFullScreen.front());
    house_.waitingFullScreen.pop_front();
    next();
}

}  // namespace courier
