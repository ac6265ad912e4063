#pragma once

#include <string>
#include <vector>

#include "scenes/models/BikeModel.h"

namespace courier {

class DataValue;

/// One bike of data/bikes.json.
struct BikeEntry {
    std::string id;  ///< Ownership and fuel are saved under it.
    std::string name, engine;
    BikeStyle style = BikeStyle::Scooter;
    int price = 0;       ///< A bike that costs nothing is owned from the start.
    float topSpeed = 0;  ///< m/s.
    float pull = 0;      ///< m/s² at full throttle.
    float mass = 0;      ///< Kilograms, with the rider.
    float tankSeconds = 0;
    int fuelPrice = 0;
    float enginePitch = 1;  ///< At idle.
};

/// Throws a DataError unless every bike is rideable, the ids differ and one bike is free.
std::vector<BikeEntry> ReadBikeCatalogue(const DataValue& file);

}  // namespace courier
