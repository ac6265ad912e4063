/*
 * Wraps a parsed JSON document so that each value knows its file and its path, which Fail puts in
 * front of the reason. Load reads a file and passes the text to Parse; operator[] and Items step
 * inwards, each making a new Place within the same document. The As methods check type and range
 * before they convert, and throw DataError on a mismatch.
 */
#include "platform/DataValue.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace courier {

using Json = nlohmann::ordered_json;

// value refers into *document. Each Place shares ownership of the document, so an inner DataValue
// stays valid after the outer one is gone.
struct DataValue::Place {
    std::shared_ptr<const Json> document;
    const Json& value;
    std::string file, path;

    std::shared_ptr<const Place> Inner(const Json& inner, std::string innerPath) const {
        return std::make_shared<const Place>(Place{document, inner, file, std::move(innerPath)});
    }
};

DataValue DataValue::Load(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) throw DataError(file.string() + ": cannot be read; restore it from the game's data folder");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

DataValue DataValue::Parse(std::string_view text, std::string fileName) {
    try {
        const auto document = std::make_shared<const Json>(Json::parse(text));
        // The file name is moved only after parsing has succeeded, so the catch below can still
        // print it.
        return DataValue(std::make_shared<const Place>(Place{document, *document, std::move(fileName), ""}));
    } catch (const Json::exception& error) {
        // The parser's message names the line and column, after a code that means nothing to a designer.
        const std::string_view message = error.what();
        throw DataError(fmt::format("{}: {}", fileName, message.substr(message.find("] ") + 2)));
    }
}

bool DataValue::Has(std::string_view key) const {
    if (!place_->value.is_object()) Fail("expected an object");
    return place_->value.contains(std::string(key));
}

DataValue DataValue::operator[](std::string_view key) const {
    // Has also fails on anything but an object, so at() below finds its key. The path grows with a
    // dot between names: "enemy", then "enemy.speed".
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    const std::string& path = place_->path;
    return DataValue(
        place_->Inner(place_->value.at(std::string(key)), fmt::format("{}{}{}", path, path.empty() ? "" : ".", key)));
}

std::vector<DataValue> DataValue::Items() const {
    if (!place_->value.is_array()) Fail("expected a list");
    std::vector<DataValue> items;
    for (const Json& item : place_->value) {
        // The size before the insertion is the item's index, so the first item of "waves" gets the
        // path "waves[0]".
        items.push_back(DataValue(place_->Inner(item, fmt::format("{}[{}]", place_->path, items.size()))));
    }
    return items;
}

std::string DataValue::AsString() const {
    if (!place_->value.is_string()) Fail("expected a text");
    return place_->value.get<std::string>();
}

bool DataValue::AsBool() const {
    if (!place_->value.is_boolean()) Fail("expected true or false");
    return place_->value.get<bool>();
}

int DataValue::AsInt(int lowest, int highest) const {
    const Json& value = place_->value;
    // The range is tested as a double, because 3000000000 would not fit an int and could pass as
    // another number. A value written as 3.0 is refused as not whole.
    if (!value.is_number_integer() || value.get<double>() < lowest || value.get<double>() > highest) {
        Fail(fmt::format("expected a whole number from {} to {}", lowest, highest));
    }
    return value.get<int>();
}

float DataValue::AsFloat(float lowest, float highest) const {
    const Json& value = place_->value;
    // Whole numbers are accepted as well, so 2 need not be written as 2.0.
    if (!value.is_number() || value.get<float>() < lowest || value.get<float>() > highest) {
        Fail(fmt::format("expected a number from {} to {}", lowest, highest));
    }
    return value.get<float>();
}

Color DataValue::AsColor() const {
    const std::string digits = AsString();
    // With exactly six hex digits stoul cannot throw, nor can it meet a sign or blank that it
    // would accept. "FF8000" gives 0xFF8000.
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        Fail("expected a colour as RRGGBB");
    }
    return Color::Hex(uint32_t(std::stoul(digits, nullptr, 16)));
}

// Returns the position in names: with "easy" and "hard", "hard" gives 1. Reordering the list
// therefore changes the results. Upper and lower case must match.
int DataValue::AsChoice(std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, AsString());
    if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return int(found - names.begin());
}

void DataValue::Fail(std::string_view reason) const {
    // Always throws, which the callers rely on, as they convert straight after their check. A
    // message reads like "waves.json: waves[0].count: expected a list".
    throw DataError(fmt::format("{}: {}: {}", place_->file, place_->path.empty() ? "top level" : place_->path, reason));
}

}  // namespace courier
