/*
 * Makes mono buffers of float samples at kRate: notes as sums of dying sines, swells that slide in
 * pitch, and noise held to a band. Tone, Glide and Puff finish with Fade, so they can be laid down
 * anywhere, while Noise leaves its ends at full level for looping. Levels are neither limited nor
 * evened out here. Noise and Puff draw from the caller's Random, so the order of calls decides
 * which numbers each one gets.
 */
#include "scenes/sound/Synth.h"

#include <utility>

namespace courier::Synth {
namespace {

// The phase, in radians, that a tone of one hertz gains with each sample.
constexpr float kRadiansPerHertz = 2 * kPi / kRate;
// 9922.5 Hz, a little under half of kRate. A sine above that half would fold back as a wrong,
// lower pitch.
constexpr float kHighestPartial = 0.45f * kRate;

/// Both ends reach zero, so the wave never clicks.
void Fade(Wave& wave, float attack, float release) {
    // Limited to the wave, so a short one is not overrun. Where the two fades overlap, both
    // factors apply.
    const size_t in = std::min(Samples(attack), wave.size()), out = std::min(Samples(release), wave.size());
    for (size_t i = 0; i < in; ++i) wave[i] *= SmoothStep(float(i) / float(in));
    for (size_t i = 0; i < out; ++i) wave[wave.size() - 1 - i] *= SmoothStep(float(i) / float(out));
}

/// A dying sine by recurrence, which is many times faster than a sine and an exponential for each sample.
void AddPartial(Wave& wave, const Partial& partial, float frequency) {
    // `keep` is the loss for one sample: after `decay` seconds the factors multiply to 1/e, about
    // 0.37.
    const double turn = frequency * kRadiansPerHertz, keep = std::exp(-1.0 / (partial.decay * kRate));
    // Each sample of a dying sine follows from the two before it: next = 2k·cos(turn)·now −
    // k²·before.
    const double feedback = 2 * keep * std::cos(turn);
    // After nine decay times the level is e^-9, about 1/8000, and the rest is not worth computing.
    const size_t audible = std::min(wave.size(), Samples(partial.decay * 9));
    double before = 0, now = partial.level * std::sin(turn);
    for (size_t i = 1; i < audible; ++i) {
        wave[i] += float(now);
        // The new value is worked out from the old pair before `now` is replaced; exchange then
        // hands the old `now` to `before`.
        before = std::exchange(now, feedback * now - keep * keep * before);
    }
}

}  // namespace

size_t Samples(double seconds) {
    return size_t(std::lround(seconds * kRate));
}

float Frequency(int note) {
    // Note 69 is 440 Hz and twelve notes double it, so 60 gives 440 · 2^-0.75, about 261.6 Hz.
    return 440 * std::exp2(float(note - 69) / 12);
}

Wave Tone(const Instrument& instrument, float frequency, float seconds) {
    // The release is added to the length, so the closing fade begins only when the note's own time
    // is over.
    Wave wave(Samples(seconds + instrument.release));
    for (const Partial& partial : instrument.partials) {
        if (frequency * partial.ratio < kHighestPartial) AddPartial(wave, partial, frequency * partial.ratio);
    }
    Fade(wave, instrument.attack, instrument.release);
    return wave;
}

Wave Glide(float from, float to, float seconds, const std::vector<float>& harmonics) {
    Wave wave(Samples(seconds));
    float phase = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        // The phase is summed step by step. Multiplying the time by the current frequency would
        // bend the pitch wrongly while it slides.
        phase += Lerp(from, to, SmoothStep(float(i) / float(wave.size()))) * kRadiansPerHertz;
        for (size_t h = 0; h < harmonics.size(); ++h) wave[i] += harmonics[h] * std::sin(phase * float(h + 1));
    }
    Fade(wave, seconds * 0.2f, seconds * 0.6f);
    return wave;
}

Wave Noise(Random& random, float lowest, float highest, float seconds) {
    Wave white(Samples(seconds)), wave(white.size());
    for (float& sample : white) sample = random.Range(-1, 1);
    const float fast = SmoothingFactor(highest, kRadiansPerHertz), slow = SmoothingFactor(lowest, kRadiansPerHertz);
    // A narrower band lets less of the noise through, and this lifts it to make up for that.
    const float level = 1 / std::sqrt(fast);
    float once = 0, twice = 0, rumble = 0;
    const auto filter = [&](float sample) {
        // Two smoothing passes take off what lies above the band; a third, slower one follows what
        // lies below it, which is then subtracted.
        once += (sample - once) * fast;
        twice += (once - twice) * fast;
        rumble += (twice - rumble) * slow;
        return (twice - rumble) * level;
    };
    // The filters start as the end will leave them.
    for (size_t i = white.size() - std::min(white.size(), Samples(0.1)); i < white.size(); ++i) filter(white[i]);
    for (size_t i = 0; i < white.size(); ++i) wave[i] = filter(white[i]);
    return wave;
}

Wave Puff(Random& random, float lowest, float highest, float attack, float seconds) {
    Wave wave = Noise(random, lowest, highest, seconds);
    // Falls to e^-3, about a twentieth, by the end, before Fade takes it to zero.
    for (size_t i = 0; i < wave.size(); ++i) wave[i] *= std::exp(-3 * float(i) / float(wave.size()));
    Fade(wave, attack, seconds / 2);
    return wave;
}

}  // namespace courier::Synth
