/*
 * Polls the network on unscaled time, which the time scale of 0 set here does not stop.
 */
#include "game/services/InternetConnectivityChecker.h"

#include "game/services/NoInternetPopup.h"
#include "platform/services/Network.h"

namespace courier {

void InternetConnectivityChecker::OnFrame() {
    timer += GetClock().UnscaledDelta();
    if (timer < checkInterval) return;
    timer = 0;
    // While the pop-up counts as visible there is no further polling, and only Retry ends the
    // pause.
    if (popupVisible || IsNetworkReachable(GetWorld())) return;
    popupVisible = true;
    GetClock().SetTimeScale(0);
    if (popup) popup->Show(*this);
}

void InternetConnectivityChecker::Retry() {
    if (!IsNetworkReachable(GetWorld())) return;
    popupVisible = false;
    GetClock().SetTimeScale(1);
    if (popup) popup->Hide();
}

}  // namespace courier
