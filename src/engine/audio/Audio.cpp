/*
 * Keeps the list of sounding voices and, in each Sound phase, places them for the main camera,
 * hands them to the output and moves their time on. The output is optional: without one, voices
 * still age and end as usual. While paused or in the background, neither output nor time advances,
 * though sources are still updated and ended voices dropped.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace courier {
namespace {

/// Short of the whole way, because a sound in one ear alone is tiring.
constexpr float kWidestPan = 0.6f;

AudioOutput::Placement Place(const Voice& voice, const Camera* listener) {
    const float volume = Clamp01(voice.volume);
    if (!listener) return {volume};
    const Vec3 offset = voice.position - listener->GetNode().Position();
    // Squaring makes the fall-off steeper near the listener: halfway between the two distances, a
    // fully spatial voice has a quarter of its volume.
    const float nearness = 1 - InverseLerp(voice.fullVolumeDistance, voice.silentDistance, glm::length(offset));
    // Within one unit the offset is not stretched to full length, so a sound passing through the
    // listener glides from side to side instead of flipping.
    const float side = glm::dot(ClampLength(offset, 1), listener->GetNode().Right());
    return {volume * Lerp(1.0f, nearness * nearness, voice.spatialBlend), side * kWidestPan * voice.spatialBlend};
}

void MoveOn(Voice& voice, float seconds) {
    const double length = voice.clip->Seconds();
    voice.elapsed += seconds * voice.pitch;
    // Wrapping keeps the time below the length, so a loop does not end here. Start lists no empty
    // clips, so the length is above 0.
    if (voice.loop) voice.elapsed = std::fmod(voice.elapsed, length);
    voice.playing = voice.elapsed < length;
}

}  // namespace

Audio::Audio(World& world) : world_(world) {
    world.At(Phase::Sound).Add(*this, &Audio::Mix);
    world.backgroundChanged.Add(*this, [this](bool) { SyncSuspension(); });
}

// Defined here, where AudioOutput is a complete type that the unique_ptr can delete.
Audio::~Audio() = default;

bool Audio::OpenDevice() {
    // The old output must go first: its destructor clears the current OpenAL context, which would
    // otherwise be the new one's.
    output_.reset();
    output_ = AudioOutput::OpenDevice();
    if (!output_) Log::Warning("There is no sound device, so the game will be silent.");
    return output_ != nullptr;
}

bool Audio::OpenLoopback() {
    output_.reset();
    output_ = AudioOutput::OpenLoopback();
    return output_ != nullptr;
}

std::vector<float> Audio::Listen(float seconds) {
    return output_ ? output_->Render(seconds) : std::vector<float>();
}

void Audio::PlayAt(AudioClipPtr clip, const Vec3& position, float volume) {
    // Start returns a voice even for an empty clip, so no check is needed. The settings below are
    // read at the next Mix.
    const auto voice = Start(std::move(clip));
    voice->position = position;
    voice->volume = volume;
    voice->spatialBlend = 1;
}

void Audio::SetPaused(bool paused) {
    paused_ = paused;
    SyncSuspension();
}

std::shared_ptr<Voice> Audio::Start(AudioClipPtr clip) {
    auto voice = std::make_shared<Voice>(Voice{.clip = std::move(clip)});
    voice->playing = voice->clip && !voice->clip->samples.empty();
    if (voice->playing) voices_.push_back(voice);
    return voice;
}

void Audio::Mix() {
    for (AudioSource* source : sources_) source->UpdateVoices();
    std::erase_if(voices_, [](const auto& voice) { return !voice->playing; });
    if (IsSuspended()) return;

    const Camera* listener = Camera::Main(world_);
    for (const auto& voice : voices_) {
        // Sounded before it is moved on, so that a new voice starts at its beginning and not one
        // frame in.
        if (output_) output_->Sound(voice, Place(*voice, listener));
        MoveOn(*voice, world_.GetClock().WallDelta());  // Sound plays on while the game is held.
    }
    if (output_) output_->Tidy();
}

void Audio::SyncSuspension() {
    if (output_) output_->SetSuspended(IsSuspended());
}

}  // namespace courier
