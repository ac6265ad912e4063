/*
 * Lets the bot make a series of deliveries on each bike, with a fresh saved game per bike, and
 * then checks for failed trips, the stored order level and heap growth. The seed and figures are
 * printed before the checks, so a failing run can be repeated.
 */
#include "endurance/Trials.h"
#include "game/delivery/OrderPhoneManager.h"
#include "platform/Device.h"
#include "playtest/Bot.h"
#include "playtest/SavedGame.h"

namespace courier {

void TryDeliveries(int count, Random& random) {
    constexpr int kWarmUp = 3;  // Deliveries in which pools and caches reach their size.
    constexpr int64_t kToleratedGrowth = 1 << 20;
    const std::vector<std::string> bikes = BikeIds();
    // Rounded up, so 10 deliveries on 4 bikes become 3 each, 12 in all.
    const int each = (count + int(bikes.size()) - 1) / int(bikes.size());

    for (int bike = 0; bike < std::ssize(bikes); ++bike) {
        const TempFolder folder;
        SaveVeteran(folder.Path(), bike);
        const uint64_t seed = NewSeed(random);
        Playtest playtest({.dataDir = folder.Path(), .seed = seed});
        const Device& device = playtest.GetWorld().Use<Device>();
        int64_t settledHeap = 0;
        for (int done = 0; done < each; ++done) {
            Bot::Play(playtest, Bot::Goal::Delivered);
            // Overwritten through the warm-up, so growth counts from the third delivery, or from
            // the last one if there are fewer.
            if (done < kWarmUp) settledHeap = device.MeasureMemory().heapUsed;
        }
        const int64_t growth = device.MeasureMemory().heapUsed - settledHeap;
        fmt::print("{}, seed {}: {} deliveries in {:.0f} s of play; the heap grew by {} KB\n", bikes[bike], seed, each,
                   playtest.GetWorld().GetClock().WallTime(), growth >> 10);
        Require(playtest.CountEvents(":Fail") == 0, "a trip has failed");
        // Each delivery must raise the level by exactly one from level 1: after 3 of them it is 4.
        Require(Prefs().GetInt(OrderPhoneManager::PREF_ORDER_LEVEL_NO) == each + 1, "the level is not {}", each + 1);
        Require(growth < kToleratedGrowth, "memory grows");
    }
}

}  // namespace courier
