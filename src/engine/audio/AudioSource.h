#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace courier {

struct Voice;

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

    /// From the start of the clip.
    void Play();
    /// One-shots too.
    void Stop();
    bool IsPlaying() const;
    /// Plays once at that share of `volume`, over whatever is already sounding.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

private:
    friend class Audio;

    struct OneShot {
        std::shared_ptr<Voice> voice;
        float volumeScale;
    };

    int CreationRank() const override { return kEngineRank; }
    void OnEnable() override;
    void OnDisable() override;

    void UpdateVoices();
    void Describe(Voice& voice, float volumeScale) const;

    std::shared_ptr<Voice> voice_;
    std::vector<OneShot> oneShots_;
};

}  // namespace courier
