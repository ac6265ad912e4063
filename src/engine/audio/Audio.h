#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace courier {

/// The mixer, as a World system. It listens from the main camera, and is silent until an output is opened.
class Audio : public Object {
public:
    explicit Audio(World& world);
    ~Audio() override;

    /// False, with a warning, if there is no sound device.
    bool OpenDevice();
    /// Mixes into memory instead, for Listen.
    bool OpenLoopback();
    /// The next stretch of the loopback mix: stereo, interleaved, 44,100 Hz.
    std::vector<float> Listen(float seconds);

    void PlayAt(AudioClipPtr clip, const Vec3& position, float volume);
    void SetPaused(bool paused);
    bool IsPaused() const;
};

}  // namespace courier
