/*
 * Mixes waves into one buffer for each channel, all of the same length, and turns the result into
 * a 16-bit clip. Add and Echo both wrap round the end, and both change the buffers in place, so an
 * echo takes in only what was added before it. Finish reads the buffers without changing them.
 */
#include "scenes/sound/Track.h"

namespace courier::Synth {

void Track::Add(const Wave& wave, double start, float level, float pan) {
    for (size_t c = 0; c < channels_.size(); ++c) {
        Wave& channel = channels_[c];
        // The square root keeps the power of the two sides constant: the squares of their gains
        // add up to 2 · level² at any pan. A single channel ignores the pan.
        const float gain = channels_.size() == 1 ? level : level * std::sqrt(c == 0 ? 1 - pan : 1 + pan);
        size_t at = Samples(start) % channel.size();
        // The first run goes to the end of the channel and later ones begin at 0, so a wave longer
        // than the track goes round more than once.
        for (size_t done = 0; done < wave.size(); at = 0) {
            const size_t run = std::min(wave.size() - done, channel.size() - at);
            for (size_t i = 0; i < run; ++i) channel[at + i] += wave[done + i] * gain;
            done += run;
        }
    }
}

void Track::Echo(double delay, float level) {
    const size_t lag = Samples(delay), length = channels_.front().size();
    for (size_t c = 0; c < channels_.size(); ++c) {
        // With two channels this is the opposite one; with one it is the channel itself.
        const Wave& source = channels_[channels_.size() - 1 - c];
        Wave& channel = channels_[c];
        // Backwards, so that an echo is not echoed again; the end is kept as it was for the start to hear.
        const Wave end(source.end() - ptrdiff_t(lag) - 1, source.end());
        // Averaging two neighbouring samples weakens the treble, which makes the echo dull. The
        // delay must be shorter than the track.
        for (size_t i = length - 1; i > lag; --i) channel[i] += (source[i - lag] + source[i - lag - 1]) * level / 2;
        for (size_t i = 0; i <= lag; ++i) channel[i] += (end[i] + (i < lag ? end[i + 1] : source[0])) * level / 2;
    }
}

AudioClip Track::Finish(std::string name, float peak) const {
    // Not zero, so a silent track does not divide by zero below.
    float loudest = 1e-6f;
    for (const Wave& channel : channels_) {
        for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    // One gain for all channels keeps their balance. A `peak` above 1 would not fit in 16 bits.
    const float gain = peak * INT16_MAX / loudest;
    const size_t count = channels_.size();
    AudioClip clip{std::move(name), kRate, int(count), std::vector<int16_t>(channels_.front().size() * count)};
    for (size_t c = 0; c < count; ++c) {
        // Channels are interleaved: with two, sample 5 of the second goes to index 11.
        for (size_t i = 0; i < channels_[c].size(); ++i) clip.samples[i * count + c] = int16_t(channels_[c][i] * gain);
    }
    return clip;
}

}  // namespace courier::Synth
