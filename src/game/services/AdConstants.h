#pragma once

#include "platform/Preferences.h"

namespace courier {

class AdConstants {
public:
    static constexpr const char* PREF_USE_LOGS = "UseLogs";

    /// The debug-log switch. The game never writes it: a developer sets it in the preference store.
    static bool UseLogs() { return Prefs().GetInt(PREF_USE_LOGS) == 1; }
};

}  // namespace courier
