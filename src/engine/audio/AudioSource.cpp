/*
 * Keeps the voices a component has started in step with its fields. Play and PlayOneShot ask the
 * Audio system for a voice and hold a shared pointer to it; volume, pitch and position are copied
 * over by UpdateVoices through Describe, so field changes reach sounds already playing. Stopping
 * just clears the voice's playing flag. OnEnable and OnDisable enter and remove the source in
 * Audio's list.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"

namespace courier {
namespace {

constexpr float kLowestPitch = 0.05f;

}  // namespace

void AudioSource::Play() {
    if (!IsEnabled() || !GetNode().IsActiveInHierarchy()) return;
    if (voice_) voice_->playing = false;
    voice_ = GetWorld().Use<Audio>().Start(clip);
}

void AudioSource::Stop() {
    if (voice_) voice_->playing = false;
    for (const OneShot& oneShot : oneShots_) oneShot.voice->playing = false;
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    return (voice_ && voice_->playing) ||
           std::ranges::any_of(oneShots_, [](const OneShot& oneShot) { return oneShot.voice->playing; });
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!IsEnabled() || !GetNode().IsActiveInHierarchy()) return;
    oneShots_.push_back({GetWorld().Use<Audio>().Start(std::move(oneShot)), volumeScale});
}

void AudioSource::OnEnable() {
    GetWorld().Use<Audio>().sources_.push_back(this);
    if (playOnCreate) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(GetWorld().Use<Audio>().sources_, this);
}

void AudioSource::UpdateVoices() {
    if (voice_ && voice_->playing) {
        Describe(*voice_, 1);
        voice_->loop = loop;
    }
    // Ended one-shots go first, so the list holds just those still sounding.
    std::erase_if(oneShots_, [](const OneShot& oneShot) { return !oneShot.voice->playing; });
    for (const OneShot& oneShot : oneShots_) Describe(*oneShot.voice, oneShot.volumeScale);
}

void AudioSource::Describe(Voice& voice, float volumeScale) const {
    voice.volume = volume * volumeScale;
    // A pitch of 0 or -1 becomes 0.05.
    voice.pitch = std::max(kLowestPitch, pitch);
    voice.position = GetNode().Position();
    voice.spatialBlend = spatialBlend;
    voice.fullVolumeDistance = fullVolumeDistance;
    voice.silentDistance = silentDistance;
}

}  // namespace courier
