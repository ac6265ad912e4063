/*
 * Builds an Android toast through the phone bridge: current activity, duration constant, makeText,
 * show. Without a bridge or an activity it returns early.
 */
#include "game/services/MobileToast.h"

#include "engine/core/World.h"
#include "platform/PhoneBridge.h"

namespace courier {

void MobileToast::Show(const std::string& message, bool isLong) {
    constexpr const char* kToast = "android.widget.Toast";
    PhoneBridge* bridge = World::Current().Find<PhoneBridge>();
    if (!bridge) return;
    try {
        const auto activity = bridge->CurrentActivity();
        if (!activity) return;
        const auto duration = bridge->GetStatic(kToast, isLong ? "LENGTH_LONG" : "LENGTH_SHORT");
        const auto toast = bridge->CallStatic(kToast, "makeText", {*activity, message, duration});
        // If makeText gave back something other than a handle, std::get throws
        // std::bad_variant_access, which the catch below also takes.
        bridge->Call(std::get<PhoneBridge::Handle>(toast), "show", {});
    } catch (const std::exception&) {
        // A toast that does not show is not worth troubling the player with.
    }
}

}  // namespace courier
