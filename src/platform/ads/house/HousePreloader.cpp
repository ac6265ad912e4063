/*
 * Keeps a count of ready ads for each preload id and hands them out one at a time. Start and Take
 * call Refill, which posts a load, and FinishLoad calls Refill again until the buffer is full.
 */
#include "platform/ads/house/HousePreloader.h"

#include "platform/ads/house/HouseAdShow.h"

namespace courier {
namespace {

// Holds no campaign: the next one is picked when the ad is shown, so a buffered ad is no more than
// a number.
class HouseAd final : public PreloadedAd {
public:
    HouseAd(AdHouse& house, FullScreenFormat format) : house_(house), format_(format) {}

    void Show(FullScreenListener listener) override {
        HouseAdShow::Open(house_, format_, house_.NextCampaign(), std::move(listener));
    }

private:
    AdHouse& house_;
    const FullScreenFormat format_;
};

}  // namespace

bool HousePreloader::Start(const std::string& preloadId, const PreloadSettings& settings, PreloadListener listener) {
    const auto [place, isNew] = buffers_.try_emplace(preloadId);
    // An id already in use keeps its buffer, settings and listener.
    if (!isNew) return false;
    Buffer& buffer = place->second;
    buffer.id = preloadId;
    buffer.listener = std::move(listener);
    buffer.capacity = BufferSizeFor(settings.bufferSize);
    Refill(buffer);
    return true;
}

void HousePreloader::Refill(Buffer& buffer) {
    // One load at a time for each buffer, so the ready count cannot pass the capacity.
    if (buffer.loading || buffer.ready >= buffer.capacity) return;
    buffer.loading = true;
    house_.worker.PostToMain(WhileAlive(buffer, [this, &buffer] { FinishLoad(buffer); }));
}

void HousePreloader::FinishLoad(Buffer& buffer) {
    buffer.loading = false;
    if (house_.CampaignCount() == 0) {
        house_.AnswerOnWorker(buffer.listener.onAdFailedToPreload, buffer.id, AdHouse::kNoFill);
        // Ends the chain of loads, which would otherwise fail over and over.
        return;
    }
    ++buffer.ready;
    house_.AnswerOnWorker(buffer.listener.onAdPreloaded, buffer.id);
    Refill(buffer);
}

bool HousePreloader::IsAdAvailable(const std::string& preloadId) const {
    const auto found = buffers_.find(preloadId);
    return found != buffers_.end() && found->second.ready > 0;
}

std::unique_ptr<PreloadedAd> HousePreloader::Take(const std::string& preloadId) {
    if (!IsAdAvailable(preloadId)) return nullptr;
    Buffer& buffer = buffers_.at(preloadId);
    // Told when the last ad goes, before the refill starts.
    if (--buffer.ready == 0) house_.AnswerOnWorker(buffer.listener.onAdsExhausted, preloadId);
    Refill(buffer);
    return std::make_unique<HouseAd>(house_, format_);
}

int HousePreloader::ReadyCount() const {
    int count = 0;
    for (const auto& [id, buffer] : buffers_) count += buffer.ready;
    return count;
}

}  // namespace courier
