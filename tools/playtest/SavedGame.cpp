/*
 * Prepares a data folder for a launch by writing its preferences through the game's own
 * Preferences class, inside a World that lives only for the edit.
 */
#include "playtest/SavedGame.h"

#include "game/economy/BikeSelectionManager.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/SplashScreen.h"
#include "platform/DataValue.h"
#include "platform/Installation.h"

namespace courier {

void EditSavedGame(const std::filesystem::path& folder, const std::function<void(Preferences&)>& edit) {
    World world;
    // The store belongs to this short-lived world, so the edit must not keep the reference.
    edit(world.Provide(std::make_shared<Preferences>(world, folder / "prefs.sqlite")));
    world.Quit();
}

void SaveVeteran(const std::filesystem::path& folder, int bikeIndex) {
    EditSavedGame(folder, [&](Preferences& prefs) {
        prefs.SetInt(SplashScreen::PREF_PRIVACY_ACCEPTED, 1);
        prefs.SetInt(FirstTimeTutorial::PREF_DONE, 1);
        prefs.SetInt(BikeSelectionManager::PREF_EQUIPPED, bikeIndex);
        // Each bike has a key of its own, the prefix followed by its id from the catalogue.
        for (const std::string& id : BikeIds()) prefs.SetInt(BikeSelectionManager::PREF_UNLOCKED + id, 1);
    });
}

std::vector<std::string> BikeIds() {
    std::vector<std::string> ids;
    for (const DataValue& bike : DataValue::Load(DataFile("bikes.json"))["bikes"].Items()) {
        ids.push_back(bike["id"].AsString());
    }
    return ids;
}

}  // namespace courier
