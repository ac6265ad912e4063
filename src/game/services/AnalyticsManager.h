#pragma once

#include <string>
#include <vector>

namespace courier {

enum class AnalyticsType { Extras, GameData };

/// Reports the game's start and each level's progress to the analytics services. Main thread only.
class AnalyticsManager {
public:
    static void LogGameStart();
    /// Once for each installation.
    static void LogOpenFirst();
    static void LogLevelStartEvent(int level);
    static void LogLevelCompleteEvent(int level);
    static void LogLevelActionEvent(int level, const std::string& action);

    /// Sends the items to the app-metrics service, once that is active, as nested JSON: {"a":{"b":"c"}}.
    static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data);
    static void FirebaseLogs(const std::string& meta);

private:
    static std::string GetJsonFromParams(const std::vector<std::string>& data);
};

}  // namespace courier
