#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/core/World.h"

namespace courier {

class PreferenceFile;

/// The player's stored values, as a World system. A value of the wrong type reads as missing. Main thread only.
class Preferences : public Object {
public:
    using Value = std::variant<int64_t, double, std::string>;

    /// Kept in memory only.
    explicit Preferences(World& world);
    /// Kept in `file`. A damaged file is moved aside.
    Preferences(World& world, const std::filesystem::path& file);
    ~Preferences() override;

    /// A stored integer beyond 32 bits reads as the nearest one that fits.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = "") const;
    bool HasKey(const std::string& key) const { return values_.contains(key); }

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);

    /// Cheap: everything written so far reaches the disk in one transaction at the end of the frame.
    /// Going to the background and quitting save too.
    void Save() { wantsSave_ = true; }
    /// False while a write is waiting for a Save.
    bool IsSaved() const { return changed_.empty() || wantsSave_; }

private:
    void Set(const std::string& key, Value value);
    void Commit();

    std::map<std::string, Value> values_;
    std::set<std::string> changed_;
    std::unique_ptr<PreferenceFile> file_;
    bool wantsSave_ = false;
};

/// The current World's preferences.
inline Preferences& Prefs() {
    return World::Current().Use<Preferences>();
}

}  // namespace courier
