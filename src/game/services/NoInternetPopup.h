/*
 * Ties the retry button to the connectivity checker: Show remembers who opened the panel, and a
 * click calls that checker's Retry, which hides the panel again once the network is back.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/services/InternetConnectivityChecker.h"

namespace courier {

/// The panel that InternetConnectivityChecker shows.
class NoInternetPopup : public Component {
public:
    Ref<Button> retryButton;

    void Show(InternetConnectivityChecker& owner) {
        checker = owner;
        GetNode().SetActive(true);
    }
    void Hide() { GetNode().SetActive(false); }

private:
    void OnCreate() override {
        if (!retryButton) return;
        retryButton->clicked.Add(*this, [this] {
            if (checker) checker->Retry();
        });
    }

    // Empty until the first Show; a click before that does nothing.
    Ref<InternetConnectivityChecker> checker;
};

}  // namespace courier
