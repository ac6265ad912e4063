#pragma once

#include "engine/core/Component.h"

namespace courier {

class NotificationPermissionRequester : public Component {
public:
    /// Asks on phones above API level 33 that have not granted it. The answer is not looked at.
    void RequestNotificationsPermissionIfNeeded();
};

}  // namespace courier
