#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The three places that reports go to. The World is given one of each; a missing one is an absent feature.
namespace courier {

/// Plain named events. Any thread may call it, and its answers arrive on a worker thread.
class AnalyticsService {
public:
    enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
    using Consent = std::vector<std::pair<ConsentType, bool>>;
    using Parameters = std::map<std::string, std::string>;
    /// Empty when the request failed.
    using Answer = std::function<void(std::optional<std::string>)>;

    static constexpr const char* kAvailable = "Available";

    virtual ~AnalyticsService() = default;

    virtual void SetConsent(const Consent& consent) = 0;
    /// Answers with a status name, kAvailable if the service can be used.
    virtual void CheckDependencies(Answer answer) = 0;
    virtual void EnableCollection() = 0;
    virtual void RequestInstanceId(Answer answer) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;
};

/// Design and progression events. Main thread only.
class GameAnalyticsService {
public:
    enum class Progression { Start, Complete };

    virtual ~GameAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& name) = 0;
    virtual void NewProgressionEvent(Progression status, const std::string& name) = 0;
    virtual void SetCustomDimension(int number, const std::string& value) = 0;
};

/// Events with a JSON payload, and error reports. Main thread only.
class AppMetricsService {
public:
    virtual ~AppMetricsService() = default;

    virtual void Activate(bool withLogs) = 0;
    virtual bool IsActivated() const = 0;
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
    virtual void ReportError(const std::exception& error, const std::string& condition) = 0;
};

}  // namespace courier
