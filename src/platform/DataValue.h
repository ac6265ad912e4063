#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace courier {

/// A fault in a data file; what() is "file: place: reason".
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A place in a JSON data file. Whatever is missing, of the wrong type or out of range throws a DataError.
class DataValue {
public:
    static DataValue Load(const std::filesystem::path& file);
    static DataValue Parse(std::string_view text, std::string fileName);

    bool Has(std::string_view key) const;
    DataValue operator[](std::string_view key) const;
    std::vector<DataValue> Items() const;

    std::string AsString() const;
    bool AsBool() const;
    int AsInt(int lowest = -1'000'000'000, int highest = 1'000'000'000) const;
    float AsFloat(float lowest = -1e9f, float highest = 1e9f) const;
    Color AsColor() const;  ///< "RRGGBB"
    /// The position of the text among `names`.
    int AsChoice(std::initializer_list<std::string_view> names) const;

    /// Throws a DataError that names this place.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Place;

    explicit DataValue(std::shared_ptr<const Place> place) : place_(std::move(place)) {}

    std::shared_ptr<const Place> place_;
};

}  // namespace courier
