#pragma once

#include "platform/ads/AdPreloader.h"
#include "platform/ads/house/AdHouse.h"

namespace courier {

class Image;
class Text;

/// A full-screen house ad on its canvas. It holds the game still and runs in real time, in the foreground only. One
/// asked for while another is up is shown when that one closes.
class HouseAdShow : public Component {
public:
    static constexpr float kSecondsUntilClosable = 3;
    static constexpr float kSecondsUntilReward = 8;

    static void Open(AdHouse& house, FullScreenFormat format, const Campaign& campaign, FullScreenListener listener);

    HouseAdShow(AdHouse& house, bool offersReward, FullScreenListener listener)
        : house_(house), offersReward_(offersReward), listener_(std::move(listener)) {}

private:
    void OnEnable() override { GetClock().SetHeld(true); }
    void OnDisable() override { GetClock().SetHeld(false); }
    void OnFrame() override;

    void DrawPoster(const Campaign& campaign);
    void DrawWayOut();
    void DrawRewardBar();
    void Refresh();
    bool HasEarnedReward() const { return offersReward_ && watched_ >= kSecondsUntilReward; }
    void Close();

    AdHouse& house_;
    const bool offersReward_;
    const FullScreenListener listener_;
    float watched_ = 0;  ///< Seconds.

    Ref<Node> plate_, countdown_, closeButton_, rewardBar_, collectButton_;
    Ref<Image> countdownRing_, rewardFill_;
    Ref<Text> countdownText_, rewardText_;
};

}  // namespace courier
