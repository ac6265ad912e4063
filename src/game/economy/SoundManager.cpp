#include "game/economy/SoundManager.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "platform/Preferences.h"

namespace courier {

namespace {

using Sources = std::vector<Ref<AudioSource>>;

float LoadVolume(const char* key, float fallback) {
    const float stored = Prefs().GetFloat(key, fallback);
    return Clamp01(std::isnan(stored) ? fallback : stored);
}

void SaveVolume(const char* key, float volume) {
    Prefs().SetFloat(key, volume);
    Prefs().Save();
}

void SetVolume(const Sources& sources, float volume) {
    for (AudioSource* source : sources) {
        if (source) source->volume = volume;
    }
}

void PlayAll(const Sources& sources) {
    for (AudioSource* source : sources) {
        if (source && !source->IsPlaying()) source->Play();
    }
}

void StopAll(const Sources& sources) {
    for (AudioSource* source : sources) {
        if (source && source->IsPlaying()) source->Stop();
    }
}

}  // namespace

void SoundManager::OnCreate() {
    if (!ClaimInstance(Instance, this)) return;
    GetNode().KeepAcrossScenes();
    musicVolume_ = LoadVolume(PREF_MUSIC, defaultMusicVolume);
    sfxVolume_ = LoadVolume(PREF_SFX, defaultSfxVolume);

    for (int slot = 0; slot < std::max(sfxPoolSize, 1); ++slot) {
        sfxSources_.emplace_back(AddSource(fmt::format("SFX_{:02}", slot), sfxVolume_));
    }
    bgmSources_ = AddLoops("BGM", bgmClips, musicVolume_);
    for (AudioSource* source : bgmSources_) RegisterMusicSource(source);
    if (playBgmOnStart) PlayAllBgm();
    ambienceSources_ = AddLoops("AMB", ambienceClips, sfxVolume_);
    if (playAmbienceOnStart) PlayAllAmbience();
}

AudioSource& SoundManager::AddSource(std::string name, float volume) {
    auto& source = GetNode().CreateChild(std::move(name)).Add<AudioSource>();
    source.volume = volume;
    return source;
}

Sources SoundManager::AddLoops(const char* prefix, const std::vector<AudioClipPtr>& clips, float volume) {
    Sources loops(clips.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        if (!clips[i]) continue;
        loops[i] = AddSource(fmt::format("{}_{:02}_{}", prefix, i, clips[i]->name), volume);
        loops[i]->clip = clips[i];
        loops[i]->loop = true;
    }
    return loops;
}

void SoundManager::PlaySfx(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || sfxSources_.empty()) return;
    AudioSource* source = sfxSources_[sfxIndex_];
    sfxIndex_ = (sfxIndex_ + 1) % sfxSources_.size();
    if (source) source->PlayOneShot(clip, Clamp01(volumeScale));
}

void SoundManager::RegisterMusicSource(AudioSource* source) {
    if (!source || std::ranges::count(musicSources_, source, &Ref<AudioSource>::Get) > 0) return;
    musicSources_.emplace_back(source);
    source->volume = musicVolume_;
}

void SoundManager::UnregisterMusicSource(AudioSource* source) {
    if (source) std::erase(musicSources_, source);
}

void SoundManager::SetMusicVolume(float volume) {
    musicVolume_ = Clamp01(volume);
    std::erase(musicSources_, nullptr);
    SetVolume(musicSources_, musicVolume_);
    SaveVolume(PREF_MUSIC, musicVolume_);
}

void SoundManager::SetSfxVolume(float volume) {
    sfxVolume_ = Clamp01(volume);
    SetVolume(sfxSources_, sfxVolume_);
    SetVolume(ambienceSources_, sfxVolume_);
    SaveVolume(PREF_SFX, sfxVolume_);
}

void SoundManager::PlayAllBgm() {
    PlayAll(bgmSources_);
}

void SoundManager::StopAllBgm() {
    StopAll(bgmSources_);
}

void SoundManager::PlayAllAmbience() {
    PlayAll(ambienceSources_);
}

void SoundManager::StopAllAmbience() {
    StopAll(ambienceSources_);
}

}  // namespace courier
