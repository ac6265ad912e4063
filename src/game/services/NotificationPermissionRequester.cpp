/*
 * Reads the Android API level through the phone bridge and, if the notification permission is not
 * yet granted, requests it. Without a bridge it does nothing.
 */
#include "game/services/NotificationPermissionRequester.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/PhoneBridge.h"

namespace courier {

void NotificationPermissionRequester::RequestNotificationsPermissionIfNeeded() {
    constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
    PhoneBridge* bridge = GetWorld().Find<PhoneBridge>();
    if (!bridge) return;
    try {
        // std::get throws if the bridge answers with another type, and the catch turns that into
        // the warning.
        const int64_t apiLevel = std::get<int64_t>(bridge->GetStatic("android.os.Build$VERSION", "SDK_INT"));
        if (apiLevel > 33 && !bridge->HasPermission(kPermission)) bridge->RequestPermission(kPermission);
    } catch (const std::exception& error) {
        Log::Warning("The notification permission could not be asked for: {}", error.what());
    }
}

}  // namespace courier
