#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace courier {

/// One remote value. It is kept as text, and what does not convert reads as false or 0.
struct RemoteValue {
    std::string text;

    bool AsBool() const;
    int64_t AsLong() const;
    double AsDouble() const;
};

/// Strict readings of a text, blanks around it ignored: true or false in any case, a whole number, a finite number.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Values that steer the game from outside. Any thread may call it, and its answers arrive on a worker thread.
class RemoteValues {
public:
    using Values = std::map<std::string, RemoteValue>;
    using Done = std::function<void()>;

    struct FetchInfo {
        bool succeeded = false;
        std::chrono::system_clock::time_point time;  ///< Of the last fetch that succeeded.
    };

    virtual ~RemoteValues() = default;

    virtual void SetDefaults(Values defaults, Done done) = 0;
    virtual void SetDefaultCacheAge(std::chrono::seconds age) = 0;
    /// Asks the server, unless the values fetched last are younger than `cacheAge` (or the default one).
    virtual void Fetch(std::optional<std::chrono::seconds> cacheAge, Done done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// Makes the values fetched last the ones that are read.
    virtual void Activate(Done done) = 0;
    /// The activated value, else the default, else an empty one.
    virtual RemoteValue Get(const std::string& key) const = 0;
};

}  // namespace courier
