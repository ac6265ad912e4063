/*
 * Runs an endless loop that waits for a network, requests the probes in turn and pauses before the
 * next round. The outcome is kept in one flag, on which the two public waits depend.
 */
#include "game/services/ConnectionDetector.h"

#include "engine/core/Log.h"
#include "platform/services/Network.h"

namespace courier::Quorvantel::Networking {

void ConnectionDetector::OnCreate() {
    if (!ClaimInstance(Main, this)) return;
    GetNode().KeepAcrossScenes();
    // Other components' routines hold these waits, and may outlast the detector.
    const Ref<ConnectionDetector> self = this;
    _waitForConnection = Until([this] { return InternetReachable(); });
    // Once the detector is gone, self is null and both conditions stay false, so neither wait
    // reports a change.
    WaitForConnection = Until([self] { return self && self->Available(); });
    WaitForDisconnection = Until([self] { return self && !self->Available(); });
}

bool ConnectionDetector::InternetReachable() const {
    return IsNetworkReachable(GetWorld());
}

Routine ConnectionDetector::TestLoop() {
    while (true) {
        co_await _waitForConnection;
        co_await Test();
        co_await Delay();
    }
}

Routine ConnectionDetector::Test() {
    for (const Probe& probe : probes) {
        const auto request = GetWorld().Find<Network>()->Get(probe.url);
        // Yields at least one frame for each probe, even if the result is there at once.
        do {
            co_await NextFrame();
        } while (!request->Result());

        if (request->Result()->succeeded) {
            Log::Info("{} Web Request Sent Successfully", probe.name);
            available_ = true;
            co_return;
        }
        Log::Warning("{} Ping Failed: {}", probe.name, request->Result()->error);
    }
    // Reached only when both probes have failed; until then the flag keeps the previous outcome.
    available_ = false;
}

Routine ConnectionDetector::Delay() {
    for (_currentTime = 0; _currentTime < _networkCheckDelay;) {
        _currentTime += GetClock().Delta();
        co_await NextFrame();
        // Losing the network ends the pause early, and TestLoop goes back to waiting for one.
        if (!InternetReachable()) {
            available_ = false;
            co_return;
        }
    }
}

}  // namespace courier::Quorvantel::Networking
