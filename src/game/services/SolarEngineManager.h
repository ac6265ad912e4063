#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace courier {

/// The place of a measurement service that is not connected: it only writes to the log.
class MeasurementManager : public Component {
public:
    std::string appKey;

    void InitSDK() { Log::Info("Measurement: initialisation requested"); }
    static void trackAdImpression(const std::string& adPlatform, double revenue) {
        Log::Info("Measurement: ad impression tracked ({}, {})", adPlatform, revenue);
    }
};

namespace Quorvantel::MMP {

class SolarEngineManager : public MeasurementManager {
    void OnFirstFrame() override { InitSDK(); }
};

}  // namespace Quorvantel::MMP

namespace Brindlecove::MMP {

class SolarEngineManager : public MeasurementManager {};

}  // namespace Brindlecove::MMP

}  // namespace courier
