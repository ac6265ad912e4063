#pragma once

#include "engine/core/Component.h"

namespace courier {

class NoInternetPopup;

/// Pauses the game behind a pop-up while the device reports no network.
class InternetConnectivityChecker : public Component {
public:
    static inline Ref<InternetConnectivityChecker> Instance;

    Ref<NoInternetPopup> popup;
    float checkInterval = 2;  ///< Seconds of real time.

    /// Resumes the game if the network is back.
    void Retry();

private:
    void OnCreate() override { ClaimInstance(Instance, this); }
    void OnFrame() override;

    float timer = 0;
    bool popupVisible = false;
};

}  // namespace courier
