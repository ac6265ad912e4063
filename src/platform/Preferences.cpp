/*
 * Serves reads and writes from a map in memory and notes each touched key in changed_. A handler
 * in the World's Commit phase passes the map and those keys to the PreferenceFile when a save is
 * wanted, or when the World is quitting or in the background. Without a file the changes are
 * simply forgotten.
 */
#include "platform/Preferences.h"

#include "platform/PreferenceFile.h"

namespace courier {
namespace {

// Gives null both for a missing key and for another type, so GetInt on a key stored by SetFloat
// returns the fallback.
template <class T>
const T* Lookup(const std::map<std::string, Preferences::Value>& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences(World& world) {
    world.At(Phase::Commit).Add(*this, [this, &world] {
        if (wantsSave_ || world.HasQuit() || world.IsInBackground()) Commit();
    });
}

Preferences::Preferences(World& world, const std::filesystem::path& file) : Preferences(world) {
    file_ = std::make_unique<PreferenceFile>(file);
    values_ = file_->Load();
}

Preferences::~Preferences() = default;

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto* value = Lookup<int64_t>(values_, key);
    return value ? RoundToInt(double(*value)) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    const auto* value = Lookup<double>(values_, key);
    return value ? float(*value) : fallback;
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    const auto* value = Lookup<std::string>(values_, key);
    return value ? *value : std::move(fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, int64_t(value));
}

void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, double(value));
}

void Preferences::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    changed_.insert(key);
}

void Preferences::DeleteKey(const std::string& key) {
    values_.erase(key);
    // The key stays listed without a value, which PreferenceFile::Write takes as a deletion.
    changed_.insert(key);
}

void Preferences::Commit() {
    // Cleared even if the write then fails, so IsSaved turns false until Save is called again or a
    // later commit succeeds.
    wantsSave_ = false;
    // After a failure the changes stay listed, and the next save tries again.
    if (changed_.empty() || !file_ || file_->Write(values_, changed_)) changed_.clear();
}

}  // namespace courier
