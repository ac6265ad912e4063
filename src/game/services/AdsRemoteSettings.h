#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Ad settings from before the remote values. Nothing reads them.
struct AdsRemoteSettings {
    bool ShowInternetPopup = true;
    bool ShowMediationOn2GB = true;
    int NextInterstitialDelay = 10;  ///< Seconds.
};

/// Their loader, which has nothing left to load.
class FetchAdsRemoteSettings : public Component {
public:
    bool hasInitialized = false;

    void Initialize() { hasInitialized = true; }
};

}  // namespace courier
