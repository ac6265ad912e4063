#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace courier {

/// One playing of a clip. Whoever starts it keeps its wishes up to date; the Audio system moves it along.
struct Voice {
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 position{0};
    float spatialBlend = 0;
    float fullVolumeDistance = 3, silentDistance = 40;

    double elapsed = 0;  ///< Seconds into the clip.
    bool playing = true;
};

}  // namespace courier
