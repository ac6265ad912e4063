#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace courier {

/// Plays clips from its node, in real time. It behaves the same without a sound device, and stops when disabled.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnCreate = false;
    float spatialBlend = 0;  ///< 0: the same everywhere; 1: heard from the node.
    float fullVolumeDistance = 3, silentDistance = 40;

    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Plays once at that share of `volume`, over whatever is already sounding.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
};

}  // namespace courier
