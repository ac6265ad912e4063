#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace courier {
struct RemoteValue;
}

namespace courier::Quorvantel::Firebase {

/// Owns the analytics and remote-configuration service: starts it, holds events back until it is ready, and
/// answers remote reads. Survives scene loads.
class FirebaseManager : public Component {
public:
    struct DefaultValue {
        enum class ValueType { String, Bool, Long, Double };

        std::string Key;
        std::string Value;
        ValueType Type = ValueType::String;
    };

    /// Before the ad layer and everything of the default rank.
    static constexpr int kCreationRank = -200;
    static inline Ref<FirebaseManager> Main;

    std::vector<DefaultValue> _defaultValues;
    Wait _waitForInitialization;

    FirebaseManager();

    /// The dependency check has succeeded and the held-back events are out.
    bool Initialized() const;
    /// Fetched values have been activated.
    bool dataLoaded() const;
    std::string Firebase_Instance_ID() const;

    /// Development builds send nothing.
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const Node* sender);
    void SetScreen(const std::string& screenName, const Node* sender);

    // A missing key, and every key before the service is ready, reads as "", false or 0.
    std::string GetString(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    int64_t GetLong(const std::string& key) const;
    double GetDouble(const std::string& key) const;

    // Lists are separated by ';'. An item that does not convert throws std::invalid_argument.
    std::vector<std::string> GetStrings(const std::string& key) const;
    std::vector<bool> GetBools(const std::string& key) const;
    std::vector<int64_t> GetLongs(const std::string& key) const;
    std::vector<double> GetDoubles(const std::string& key) const;

    // As above, but false with a warning before the service is ready.
    bool TryGetString(const std::string& key, std::string& value) const;
    bool TryGetBool(const std::string& key, bool& value) const;
    bool TryGetLong(const std::string& key, int64_t& value) const;
    bool TryGetDouble(const std::string& key, double& value) const;
    bool TryGetStrings(const std::string& key, std::vector<std::string>& values) const;
    bool TryGetBools(const std::string& key, std::vector<bool>& values) const;
    bool TryGetLongs(const std::string& key, std::vector<int64_t>& values) const;
    bool TryGetDoubles(const std::string& key, std::vector<double>& values) const;

private:
    int CreationRank() const override { return kCreationRank; }
    void OnCreate() override;
    void OnFirstFrame() override;

    RemoteValue Read(const std::string& key) const;
    template <class T>
    bool TryGet(const std::string& key, T& value, T (FirebaseManager::*get)(const std::string&) const) const;

    /// Shared with the worker thread, whose steps may outlast the component.
    const std::shared_ptr<class ServiceStartChain> chain_;
};

}  // namespace courier::Quorvantel::Firebase
