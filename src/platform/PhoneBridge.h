#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace courier {

/// The way into a phone's own classes: toasts, memory, API level, permissions. A desktop World has none.
/// Any call may throw a std::exception.
class PhoneBridge {
public:
    /// An object that lives on the other side.
    enum class Handle : int {};
    using Value = std::variant<std::monostate, int64_t, std::string, Handle>;
    using Arguments = std::vector<Value>;

    virtual ~PhoneBridge() = default;

    virtual std::optional<Handle> CurrentActivity() = 0;
    virtual Handle Create(const std::string& className) = 0;
    virtual Value GetStatic(const std::string& className, const std::string& field) = 0;
    virtual Value CallStatic(const std::string& className, const std::string& method, const Arguments& arguments) = 0;
    virtual Value Get(Handle object, const std::string& field) = 0;
    virtual Value Call(Handle object, const std::string& method, const Arguments& arguments) = 0;

    virtual bool HasPermission(const std::string& permission) = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
};

}  // namespace courier
