/*
 * Builds event names and passes them to up to three services, each looked up in the current world
 * and skipped when absent. The game's start and first opening go to all three. Level progress goes
 * to the game-analytics service, as a progression or design event, and to the app-metrics service
 * as nested JSON. All app-metrics traffic passes through ReportCustomEvent, which drops it until
 * that service is activated.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "game/services/OneTimeAnalytics.h"
#include "platform/services/AnalyticsFile.h"
#include "platform/services/AnalyticsServices.h"

namespace courier {
namespace {

using Progression = GameAnalyticsService::Progression;

void SendDesignEvent(const std::string& name) {
    if (auto* service = World::Current().Find<GameAnalyticsService>()) service->NewDesignEvent(name);
}

// The app-metrics report is a single item, so its JSON is just the quoted name.
void SendEverywhere(const std::string& name) {
    SendDesignEvent(name);
    AnalyticsManager::FirebaseLogs(name);
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {name});
}

void ReportLevel(int level, const std::string& what) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {fmt::format("Level_{}", level), what});
}

// Level 3 with "Start" becomes "Level_3_Start" for the progression event, but the pair "Level_3"
// and "Start" for app metrics.
void SendProgression(int level, Progression status, const std::string& statusName) {
    const std::string name = fmt::format("Level_{}_{}", level, statusName);
    if (auto* service = World::Current().Find<GameAnalyticsService>()) service->NewProgressionEvent(status, name);
    Log::Info("Progression {}: {}", statusName, name);
    ReportLevel(level, statusName);
}

}  // namespace

void AnalyticsManager::LogGameStart() {
    SendEverywhere("Game_Start");
}

void AnalyticsManager::LogOpenFirst() {
    OneTimeAnalytics::TryFire("first_open_v1", [] { SendEverywhere("First Open"); });
}

void AnalyticsManager::LogLevelStartEvent(int level) {
    SendProgression(level, Progression::Start, "Start");
}

void AnalyticsManager::LogLevelCompleteEvent(int level) {
    SendProgression(level, Progression::Complete, "Complete");
}

void AnalyticsManager::LogLevelActionEvent(int level, const std::string& action) {
    // The colon separates the levels of a design event's name, so the actions of one level are
    // grouped under it.
    const std::string name = fmt::format("Level_{}:{}", level, action);
    SendDesignEvent(name);
    Log::Info("{}", name);
    ReportLevel(level, action);
}

void AnalyticsManager::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data) {
    auto* service = World::Current().Find<AppMetricsService>();
    // The empty check also protects GetJsonFromParams, which reads the last item and subtracts one
    // from the size.
    if (data.empty() || !service || !service->IsActivated()) return;
    const std::string json = GetJsonFromParams(data);
    service->ReportEvent(type == AnalyticsType::Extras ? "Extras" : "GameData", json);
    Log::Info("App metrics: {}", json);
}

void AnalyticsManager::FirebaseLogs(const std::string& meta) {
    if (auto* service = World::Current().Find<AnalyticsService>()) service->LogEvent(meta);
}

std::string AnalyticsManager::GetJsonFromParams(const std::vector<std::string>& data) {
    std::string json;
    // Every item but the last opens an object, and the same number of braces closes them:
    // "Level_3", "Start" gives {"Level_3":"Start"}.
    for (size_t i = 0; i + 1 < data.size(); ++i) json += "{" + JsonQuoted(data[i]) + ":";
    return json + JsonQuoted(data.back()) + std::string(data.size() - 1, '}');
}

}  // namespace courier
