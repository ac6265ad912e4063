#pragma once

#include "engine/core/Component.h"

namespace courier {

/// What a further ad network would have to offer.
class AdNetworkBase : public Component {
public:
    virtual void Initialize() = 0;
    virtual bool HasInterstitial(bool doRequest) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;

protected:
    bool isInitialized = false;
};

}  // namespace courier
