#pragma once

#include "engine/audio/AudioClip.h"
#include "scenes/sound/Synth.h"

namespace courier::Synth {

/// A stretch of time that waves are laid on. What runs past its end comes in again at its start, so a loop has no seam.
class Track {
public:
    explicit Track(double seconds, int channels = 1) : channels_(size_t(channels), Wave(Samples(seconds))) {}

    /// `pan` runs from −1, left, to 1.
    void Add(const Wave& wave, double start, float level = 1, float pan = 0);
    /// Adds a dull echo, from the other side if there are two.
    void Echo(double delay, float level);
    /// Scaled so that its loudest sample is `peak`, of 1.
    AudioClip Finish(std::string name, float peak) const;

private:
    std::vector<Wave> channels_;
};

}  // namespace courier::Synth
