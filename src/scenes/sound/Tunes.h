#pragma once

#include "engine/audio/AudioClip.h"

namespace courier::Synth {

/// A lightly swung tune in C, of 32 bars.
AudioClip TownTune();
/// An accordion and bells that play along to the same chords.
AudioClip SquareTune();

}  // namespace courier::Synth
