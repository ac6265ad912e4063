#pragma once

#include "platform/ads/NativeOverlay.h"
#include "platform/ads/house/AdHouse.h"

namespace courier {

/// A house ad in one of the two native templates. It counts one impression, when it is first rendered.
class HouseNativeOverlay final : public NativeOverlay {
public:
    HouseNativeOverlay(AdHouse& house, const NativeOptions& options)
        : house_(house), campaign_(house.NextCampaign()), options_(options) {}
    ~HouseNativeOverlay() override;

    void Listen(AdCallback impression, std::function<void(const AdValue&)> paid) override;
    void Render(const NativeTemplateStyle& style, const NativePlacement& placement) override;
    void SetVisible(bool visible) override { SetActive(canvas_, visible); }

private:
    struct Listener {
        AdCallback impression;
        std::function<void(const AdValue&)> paid;
    };

    AdHouse& house_;
    const Campaign campaign_;
    const NativeOptions options_;
    std::vector<Listener> listeners_;
    Ref<Node> canvas_;
};

}  // namespace courier
