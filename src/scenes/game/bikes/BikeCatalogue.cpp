/*
 * Turns the rows under "bikes" into BikeEntry values, kept in file order. ReadEntry converts one
 * row by itself; ReadBikeCatalogue then makes the checks that need the other rows.
 */
#include "scenes/game/bikes/BikeCatalogue.h"

#include "platform/DataValue.h"

namespace courier {
namespace {

// The style names must keep to the order of BikeStyle's enumerators, since the choice is cast
// straight to it.
BikeEntry ReadEntry(const DataValue& row) {
    return {
        .id = row["id"].AsString(),
        .name = row["name"].AsString(),
        .engine = row["engine"].AsString(),
        .style = BikeStyle(row["style"].AsChoice({"scooter", "commuter", "sports", "cruiser"})),
        .price = row["price"].AsInt(0),
        .topSpeed = row["topSpeed"].AsFloat(5, 30),
        .pull = row["pull"].AsFloat(1, 12),
        .mass = row["mass"].AsFloat(80, 500),
        .tankSeconds = row["tankSeconds"].AsFloat(1, 5999),
        .fuelPrice = row["fuelPrice"].AsInt(0),
        .enginePitch = row["enginePitch"].AsFloat(0.5f, 1.5f),
    };
}

}  // namespace

std::vector<BikeEntry> ReadBikeCatalogue(const DataValue& file) {
    std::vector<BikeEntry> bikes;
    for (const DataValue& row : file["bikes"].Items()) {
        BikeEntry entry = ReadEntry(row);
        // The entry is not in the list yet, so any match is an earlier row.
        if (entry.id.empty() || std::ranges::count(bikes, entry.id, &BikeEntry::id) > 0) {
            row["id"].Fail("every bike needs an id of its own");
        }
        bikes.push_back(std::move(entry));
    }
    // An empty list fails here too.
    if (std::ranges::count(bikes, 0, &BikeEntry::price) == 0) file["bikes"].Fail("one bike must cost nothing");
    return bikes;
}

}  // namespace courier
