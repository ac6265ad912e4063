/*
 * Copies the connection check's delay and probe addresses from a data file into the detector,
 * replacing what it held.
 */
#include "scenes/startup/ProbeSettings.h"

#include "platform/DataValue.h"
#include "platform/Installation.h"

namespace courier {

void LoadProbeSettings(Quorvantel::Networking::ConnectionDetector& detector) {
    constexpr float kShortestDelay = 30;  // The probes go to other people's servers.
    const DataValue file = DataValue::Load(DataFile("network.json"));
    // The limits are half a minute and one day.
    detector._networkCheckDelay = file["secondsBetweenProbes"].AsFloat(kShortestDelay, 86'400);
    const auto probes = file["probes"].Items();
    // The loop fills one slot of the detector for each entry, so the two counts have to agree.
    if (probes.size() != detector.probes.size()) file["probes"].Fail("expected two probes");
    for (size_t i = 0; i < probes.size(); ++i) {
        detector.probes[i] = {probes[i]["name"].AsString(), probes[i]["url"].AsString()};
    }
}

}  // namespace courier
