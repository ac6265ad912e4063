#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace courier {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;  ///< Interleaved. Only a single channel can be placed in 3D.
    std::vector<int16_t> samples;
    /// Starts in step with a loop of the same length that is already playing, as a second band joins in.
    bool keepsTime = false;

    float Seconds() const { return float(samples.size()) / float(sampleRate * channels); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace courier
