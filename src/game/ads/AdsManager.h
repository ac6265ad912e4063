#pragma once

#include "engine/core/Component.h"

namespace courier::Quorvantel::Monetization {

/// Has no state and no behaviour. The services are started by courier::AdsManager.
class AdsManager : public Component {};

}  // namespace courier::Quorvantel::Monetization
