#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/Worker.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/house/Campaign.h"

namespace courier {

/// What the pieces of the house-ad provider share. Their state is the main thread's; only answers cross to the worker.
class AdHouse {
public:
    /// The canvas orders of what the provider draws.
    enum Layer { kBanners = 900, kForms = 940, kFullScreen = 950 };

    static inline const AdError kNoFill{3, "No shop is advertising"};
    /// The town's shops pay nothing.
    static inline const AdValue kEarnings{"USD", 0};

    AdHouse(World& ownWorld, std::vector<Campaign> campaigns)
        : world(ownWorld), worker(ownWorld.Use<Worker>()), campaigns_(std::move(campaigns)) {}

    World& world;
    Worker& worker;
    /// The full-screen ads asked for while another is up, in turn.
    std::deque<std::function<void()>> waitingFullScreen;

    size_t CampaignCount() const { return campaigns_.size(); }
    /// The shops take turns, which leaves the World's chance to the game. There must be one.
    const Campaign& NextCampaign() { return campaigns_[turn_++ % campaigns_.size()]; }

    /// A canvas on the screen that survives scene loads.
    Node& CreateCanvas(std::string name, Layer layer);

    /// Each calls the listener later, if there is one.
    template <class Listener, class... Args>
    void AnswerOnWorker(const Listener& listener, Args... args) {
        if (listener) worker.Post([=] { listener(args...); });
    }
    template <class Listener, class... Args>
    void AnswerOnMain(const Listener& listener, Args... args) {
        if (listener) worker.PostToMain([=] { listener(args...); });
    }

private:
    const std::vector<Campaign> campaigns_;
    size_t turn_ = 0;
};

/// How many ads are kept ready when `wanted` are asked for.
inline int BufferSizeFor(int64_t wanted) {
    return int(std::clamp<int64_t>(wanted, 1, 10));
}

}  // namespace courier
