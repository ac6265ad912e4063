/*
 * Keeps each switch as an integer preference, where exactly 1 reads as true and any other number
 * as false.
 */
#pragma once

#include "platform/Preferences.h"

namespace courier {

/// Two stored switches by name.
class PlayerPrefsHandler {
public:
    // These names are the storage keys, so changing one loses sight of the answer already stored
    // on a device.
    static constexpr const char* PREF_PRIVACY_ACCEPTED = "PRIVACY_ACCEPTED";
    static constexpr const char* PREF_RATE_US_SHOWN = "pp_rate_us_shown_v1";

    static bool PrivacyAccepted() { return Prefs().GetInt(PREF_PRIVACY_ACCEPTED) == 1; }
    static void SetPrivacyAccepted(bool accepted) { Store(PREF_PRIVACY_ACCEPTED, accepted); }
    static bool RateUsShown() { return Prefs().GetInt(PREF_RATE_US_SHOWN) == 1; }
    static void SetRateUsShown(bool shown) { Store(PREF_RATE_US_SHOWN, shown); }

private:
    static void Store(const char* key, bool value) {
        Prefs().SetInt(key, value ? 1 : 0);
        Prefs().Save();
    }
};

}  // namespace courier
