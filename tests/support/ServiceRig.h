#pragma once

#include <fstream>

#include "platform/TempFolder.h"
#include "platform/services/AnalyticsFile.h"
#include "platform/services/SimulatedNetwork.h"
#include "platform/services/WebRemoteValues.h"

namespace courier {

/// Gives a World the real analytics and remote-value services in `folder`, which must outlast it, and a simulated
/// network. The worker runs in lockstep, so the remote values are loaded by the end of the manager's first frame.
/// `remoteJson` is what the fetch finds; anything but a flat object makes it fail.
inline SimulatedNetwork& ProvideServices(World& world, const TempFolder& folder, const std::string& remoteJson = "{}") {
    if (!world.Find<Worker>()) world.Provide(std::make_shared<Worker>(world, Worker::Pace::Lockstep));
    std::ofstream(folder / "remote.json") << remoteJson;
    ProvideAnalyticsFile(world, folder.Path());
    world.Provide<RemoteValues>(
        std::make_shared<WebRemoteValues>(world.Use<Worker>(), FileUrl(folder / "remote.json"),
                                          WebRemoteValues::Timing{.patience = std::chrono::seconds(30)}));
    const auto network = std::make_shared<SimulatedNetwork>();
    world.Provide<Network>(network);
    return *network;
}

/// The lines of the folder's analytics file.
inline std::vector<std::string> AnalyticsLines(const TempFolder& folder) {
    std::vector<std::string> lines;
    std::ifstream stream(folder / "analytics.jsonl");
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace courier
