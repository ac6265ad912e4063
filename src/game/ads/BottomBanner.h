#pragma once

#include "engine/core/Component.h"
#include "platform/ads/AdProvider.h"

namespace courier {

/// What the self-contained bottom banners share. They start the provider by themselves, without waiting for consent.
class BottomBanner : public Component {
protected:
    void OnFirstFrame() override;
    /// On the main thread, whether the provider could start or not.
    virtual void OnProviderStarted(const AdStartStatus& status) = 0;

    /// The screen's width in density-independent pixels.
    int ScreenWidthDp() const;
    /// For when there is none. A callback wrapped by WhileCurrent hears nothing once its view has been destroyed.
    void CreateView(const std::string& unit, int widthDp, BannerListener listener);
    void DestroyView();
    BannerView* View() const { return view_.get(); }

    template <class F>
    auto WhileCurrent(F callback) const {
        return WhileAlive(*viewLife_, std::move(callback));
    }

    void OnDestroy() override { DestroyView(); }

private:
    std::unique_ptr<BannerView> view_;
    std::unique_ptr<Object> viewLife_ = std::make_unique<Object>();
};

}  // namespace courier
