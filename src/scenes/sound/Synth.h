#pragma once

#include <vector>

#include "engine/core/Random.h"

/// The raw material of every sound. Times are in seconds and frequencies in hertz.
namespace courier::Synth {

/// Half the usual rate: nothing here is bright enough to need more, and the tunes take half the memory and time.
inline constexpr int kRate = 22050;

using Wave = std::vector<float>;

struct Partial {
    float ratio;  ///< To the note's frequency.
    float level;
    float decay;  ///< Seconds in which it falls to a third.
};

struct Instrument {
    std::vector<Partial> partials;
    float attack = 0.003f;
    float release = 0.08f;  ///< How long it sounds on once the note is let go.
};

size_t Samples(double seconds);
/// Of a note counted in semitones, with 60 for middle C.
float Frequency(int note);

Wave Tone(const Instrument& instrument, float frequency, float seconds);
/// A swell that slides from one frequency to another, with its overtones at these levels.
Wave Glide(float from, float to, float seconds, const std::vector<float>& harmonics = {1});
/// Even noise between two frequencies, whose end leads back into its start.
Wave Noise(Random& random, float lowest, float highest, float seconds);
/// Noise that rises over `attack` and dies away.
Wave Puff(Random& random, float lowest, float highest, float attack, float seconds);

}  // namespace courier::Synth
