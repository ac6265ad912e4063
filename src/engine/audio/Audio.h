#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace courier {

class AudioOutput;
class AudioSource;
struct Voice;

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

private:
    friend class AudioSource;

    /// A clip that is empty gives a voice that has already ended.
    std::shared_ptr<Voice> Start(AudioClipPtr clip);
    void Mix();
    bool IsSuspended() const { return paused_ || world_.IsInBackground(); }
    void SyncSuspension();

    World& world_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<AudioSource*> sources_;  ///< The enabled ones.
    std::vector<std::shared_ptr<Voice>> voices_;
    bool paused_ = false;
};

}  // namespace courier
