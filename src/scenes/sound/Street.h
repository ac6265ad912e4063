#pragma once

#include "engine/audio/AudioClip.h"

namespace courier::Synth {

/// Far-off traffic, a breeze and birds.
AudioClip Ambience();
/// A single cylinder, idling.
AudioClip Engine();
/// Each `variant` is a slightly different step.
AudioClip Footstep(int variant);
AudioClip Landing();

}  // namespace courier::Synth
