#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"

namespace courier::Quorvantel::Networking {

/// Tests again and again whether the internet can really be reached. Survives scene loads.
class ConnectionDetector : public Component {
public:
    struct Probe {
        std::string name;  ///< For the log.
        std::string url;
    };

    /// Before the ad layer and everything of the default rank.
    static constexpr int kCreationRank = -200;
    static inline Ref<ConnectionDetector> Main;

    float _networkCheckDelay = 0;  ///< Scaled seconds between two tests.
    std::array<Probe, 2> probes;   ///< The second is tried only when the first fails.
    Wait WaitForConnection, WaitForDisconnection;

    /// The device reports a network; no request is made.
    bool InternetReachable() const;
    /// The last test succeeded, and the device has reported a network ever since.
    bool Available() const { return available_; }

private:
    int CreationRank() const override { return kCreationRank; }
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(TestLoop()); }

    Routine TestLoop();
    Routine Test();
    Routine Delay();

    Wait _waitForConnection;
    float _currentTime = 0;
    bool available_ = false;
};

}  // namespace courier::Quorvantel::Networking
