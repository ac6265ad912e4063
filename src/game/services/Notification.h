#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Marks the notifications' node. It has no behaviour.
class Notification : public Component {};

}  // namespace courier
