#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace courier {

class AudioSource;

/// Plays music, ambience and effects across scenes, at the two volumes that the player sets.
class SoundManager : public Component {
public:
    static constexpr const char* PREF_MUSIC = "VOL_MUSIC";
    static constexpr const char* PREF_SFX = "VOL_SFX";
    static inline Ref<SoundManager> Instance;

    float defaultMusicVolume = 0.8f, defaultSfxVolume = 0.8f;
    int sfxPoolSize = 8;
    std::vector<AudioClipPtr> bgmClips;
    bool playBgmOnStart = true;
    std::vector<AudioClipPtr> ambienceClips;  ///< These follow the effects volume.
    bool playAmbienceOnStart = true;

    float MusicVolume() const { return musicVolume_; }
    float SfxVolume() const { return sfxVolume_; }
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);

    void PlaySfx(const AudioClipPtr& clip, float volumeScale = 1);

    /// A registered source follows the music volume.
    void RegisterMusicSource(AudioSource* source);
    void UnregisterMusicSource(AudioSource* source);

    void PlayAllBgm();
    void StopAllBgm();
    void PlayAllAmbience();
    void StopAllAmbience();

private:
    using Sources = std::vector<Ref<AudioSource>>;

    void OnCreate() override;
    AudioSource& AddSource(std::string name, float volume);
    Sources AddLoops(const char* prefix, const std::vector<AudioClipPtr>& clips, float volume);

    float musicVolume_ = 0, sfxVolume_ = 0;
    Sources bgmSources_, ambienceSources_, musicSources_, sfxSources_;
    size_t sfxIndex_ = 0;
};

}  // namespace courier
