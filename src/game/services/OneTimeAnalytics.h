#pragma once

#include <functional>
#include <string>

#include "platform/Preferences.h"

namespace courier {

/// Makes a report happen once for each installation.
class OneTimeAnalytics {
public:
    static constexpr const char* Prefix = "ONE_TIME_EVT_";

    /// The mark is stored first, so an action that fails is not tried again.
    static bool TryFire(const std::string& eventKey, const std::function<void()>& fireAction) {
        if (eventKey.empty() || Prefs().GetInt(Prefix + eventKey) == 1) return false;
        Prefs().SetInt(Prefix + eventKey, 1);
        Prefs().Save();
        if (fireAction) fireAction();
        return true;
    }

    static void Reset(const std::string& eventKey) {
        Prefs().DeleteKey(Prefix + eventKey);
        Prefs().Save();
    }
};

}  // namespace courier
