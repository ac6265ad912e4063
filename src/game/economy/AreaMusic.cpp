/*
 * Sets up a looping, spatial audio source on the zone's node and starts or stops it as accepted
 * colliders enter and leave. The source is registered with the sound manager from the first frame
 * until the zone is destroyed.
 */
#include "game/economy/AreaMusic.h"

#include "engine/audio/AudioSource.h"
#include "game/economy/SoundManager.h"

namespace courier {

void AreaMusic::OnCreate() {
    source_ = GetNode().GetOrAdd<AudioSource>();
    source_->spatialBlend = 1;
    source_->loop = true;
    source_->playOnCreate = false;
}

void AreaMusic::OnFirstFrame() {
    if (SoundManager::Instance) SoundManager::Instance->RegisterMusicSource(source_);
}

void AreaMusic::OnDestroy() {
    if (SoundManager::Instance) SoundManager::Instance->UnregisterMusicSource(source_);
}

bool AreaMusic::Counts(const Collider& other) const {
    return (allowPlayerTag && other.HasTag("Player")) || (allowBikeTag && other.HasTag("Bike"));
}

void AreaMusic::OnTriggerEnter(Collider& other) {
    // A second accepted collider doesn't restart music that is already playing.
    if (playOnEnter && Counts(other) && !source_->IsPlaying()) source_->Play();
}

void AreaMusic::OnTriggerExit(Collider& other) {
    if (stopOnExit && Counts(other) && source_->IsPlaying()) source_->Stop();
}

}  // namespace courier
