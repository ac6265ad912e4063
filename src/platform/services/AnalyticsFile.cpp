/*
 * Writes the events of three analytics services to one file, one JSON object to a line. The
 * services translate their calls into a service name, an event name and details, and share an
 * EventFile that locks, rotates and appends. Of the three, only the general analytics service asks
 * for consent before it writes. It also uses the worker to answer its callers.
 */
#include "platform/services/AnalyticsFile.h"

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Log.h"
#include "platform/Worker.h"
#include "platform/services/AnalyticsServices.h"

namespace courier {
namespace {

using Json = nlohmann::ordered_json;

// No indentation keeps the text on one line, as line breaks inside strings are escaped. Invalid
// UTF-8 is replaced, where the library would by default throw.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

class EventFile {
public:
    EventFile(std::filesystem::path file, uintmax_t rotateAtBytes)
        : file_(std::move(file)), rotateAtBytes_(rotateAtBytes) {}

    void Append(const char* service, const std::string& name, const Json& details = Json::object()) {
        Json event{{"service", service}, {"name", name}};
        // A detail named like one of the first two fields would overwrite it.
        event.update(details);

        // All three services append through this object, so the size check, the renaming and the
        // write must not interleave.
        const std::lock_guard lock(mutex_);
        std::error_code error;
        // For a missing file the size comes back as the largest number there is, which passes the
        // comparison; the error check keeps that from counting as a full file.
        if (std::filesystem::file_size(file_, error) >= rotateAtBytes_ && !error) {
            // Replaces the previous ".1" file, so at most two are kept. If renaming fails, events
            // go on being added to the full file.
            std::filesystem::rename(file_, file_.string() + ".1", error);
        }
        std::ofstream stream(file_, std::ios::app);
        const bool failed = !(stream << Dump(event) + "\n" << std::flush);
        // Warns at the first of a run of failures; a write that succeeds arms the warning again.
        if (failed && !failing_) Log::Warning("Analytics events cannot be written to {}", file_.string());
        failing_ = failed;
    }

private:
    std::mutex mutex_;
    const std::filesystem::path file_;
    const uintmax_t rotateAtBytes_;
    bool failing_ = false;
};

class FileAnalytics final : public AnalyticsService {
public:
    FileAnalytics(EventFile& events, Worker& worker, std::filesystem::path idFile)
        : events_(events), worker_(worker), idFile_(std::move(idFile)) {}

    void SetConsent(const Consent& consent) override {
        for (const auto& [type, granted] : consent) {
            // Other consent types are ignored, and if this one is absent the earlier setting
            // stands.
            if (type == ConsentType::AnalyticsStorage) mayStore_ = granted;
        }
    }
    // A file depends on nothing, and collects from the start so that no early event is lost.
    void CheckDependencies(Answer answer) override {
        worker_.Post([answer] { answer(kAvailable); });
    }
    void EnableCollection() override {}
    void RequestInstanceId(Answer answer) override {
        // The id is read or made on the worker, which keeps file access off the calling thread.
        worker_.Post([this, answer] { answer(InstanceId()); });
    }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        if (!mayStore_) return;
        // The parameters are stored as JSON text inside a string, as app metrics does with its
        // payload, and not as nested fields.
        events_.Append("analytics", name, parameters.empty() ? Json::object() : Json{{"payload", Dump(parameters)}});
    }

private:
    /// Made up once for each data folder.
    std::optional<std::string> InstanceId() const {
        std::string id;
        // A missing or empty file yields no word, and a new id is made.
        if (std::ifstream(idFile_) >> id) return id;
        std::random_device chance;
        // Four 32-bit numbers, padded with zeros to 8 digits each, give 32 hex digits.
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
        if (std::ofstream(idFile_) << id << std::endl) return id;
        // An id that could not be saved would differ at the next request, so none is given.
        return std::nullopt;
    }

    EventFile& events_;
    Worker& worker_;
    const std::filesystem::path idFile_;
    std::atomic<bool> mayStore_ = true;
};

class FileGameAnalytics final : public GameAnalyticsService {
public:
    explicit FileGameAnalytics(EventFile& events) : events_(events) {}

    void Initialize() override {}  // A file has no session to open.
    void NewDesignEvent(const std::string& name) override { events_.Append(kService, name); }
    void NewProgressionEvent(Progression status, const std::string& name) override {
        // Any status other than Start is written as Complete.
        events_.Append(kService, name, {{"status", status == Progression::Start ? "Start" : "Complete"}});
    }
    void SetCustomDimension(int number, const std::string& value) override {
        // The number is padded to two digits: 3 gives custom_dimension_03.
        events_.Append(kService, fmt::format("custom_dimension_{:02}", number), {{"status", value}});
    }

private:
    static constexpr const char* kService = "game-analytics";

    EventFile& events_;
};

class FileAppMetrics final : public AppMetricsService {
public:
    explicit FileAppMetrics(EventFile& events) : events_(events) {}

    void Activate(bool withLogs) override {
        // Just a flag for IsActivated; events are written with or without it.
        activated_ = true;
        if (withLogs) Log::Info("The app-metrics service is active");
    }
    bool IsActivated() const override { return activated_; }
    void ReportEvent(const std::string& name, const std::string& json) override {
        events_.Append("app-metrics", name, {{"payload", json}});
    }
    void ReportError(const std::exception& error, const std::string& condition) override {
        ReportEvent("error", Dump({{"condition", condition}, {"message", error.what()}}));
    }

private:
    EventFile& events_;
    bool activated_ = false;
};

}  // namespace

void ProvideAnalyticsFile(World& world, const std::filesystem::path& folder, uintmax_t rotateAtBytes) {
    // Comes first because the three services hold references to it.
    EventFile& events = world.Provide(std::make_shared<EventFile>(folder / "analytics.jsonl", rotateAtBytes));
    Worker& worker = world.Use<Worker>();
    world.Provide<AnalyticsService>(std::make_shared<FileAnalytics>(events, worker, folder / "analytics-id"));
    world.Provide<GameAnalyticsService>(std::make_shared<FileGameAnalytics>(events));
    world.Provide<AppMetricsService>(std::make_shared<FileAppMetrics>(events));
}

// Returns the text with its quotation marks and escapes, ready to be put into JSON built by hand.
std::string JsonQuoted(const std::string& text) {
    return Dump(text);
}

}  // namespace courier
