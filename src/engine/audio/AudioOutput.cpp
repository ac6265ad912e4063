/*
 * Gives each voice an OpenAL source and each clip a buffer, on a real device or a loopback that
 * renders into memory. Sound creates or updates a source, and Tidy, called after a round of
 * updates, frees those whose voices are over. Both maps hold shared pointers, so voices and clips
 * stay alive while OpenAL resources belong to them. The calls act on the current context, which
 * Device sets when it opens.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace courier {
namespace {

/// The mixer glides to a new gain over one block; a stopped voice is kept until that has surely happened.
constexpr int kFadeFrames = 6;

bool HasRunOut(ALuint source) {
    // If the query fails, the source counts as stopped and can be freed.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

// Tells a voice that played to its end from one that was cut off, which needs a fade.
bool HasEnded(const Voice& voice) {
    return !voice.loop && voice.elapsed >= voice.clip->Seconds();
}

}  // namespace

struct AudioOutput::Device {
    ALCdevice* handle;
    ALCcontext* context = nullptr;
    bool isLoopback;

    // Only the loopback passes attributes, so their presence marks it. This is read before the
    // limiter is added, which makes the list non-empty for both kinds. The list must end with 0.
    Device(ALCdevice* opened, std::vector<ALCint> attributes) : handle(opened), isLoopback(!attributes.empty()) {
        // The limiter turns a pile-up of cues down instead of letting it clip.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        if (handle) context = alcCreateContext(handle, attributes.data());
        if (context) alcMakeContextCurrent(context);
    }

    ~Device() {
        if (context) {
            // A context may not be destroyed while it is current, and the device can only be
            // closed after its context is gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }
};

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    auto device = std::make_unique<Device>(alcOpenDevice(nullptr), std::vector<ALCint>{});
    // On failure, the unique_ptr closes whatever was opened.
    return std::unique_ptr<AudioOutput>(device->context ? new AudioOutput(std::move(device)) : nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate};
    auto device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return std::unique_ptr<AudioOutput>(device->context ? new AudioOutput(std::move(device)) : nullptr);
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {
    // The gain passed to Sound already includes distance, so OpenAL must not weaken it again.
    alDistanceModel(AL_NONE);
}

AudioOutput::~AudioOutput() {
    // Sources go before buffers, since a buffer still attached to a source cannot be deleted. The
    // device is a member and so outlives this body.
    for (const auto& [voice, channel] : channels_) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void AudioOutput::Sound(const std::shared_ptr<Voice>& voice, Placement placement) {
    const auto found = channels_.find(voice);
    const bool isNew = found == channels_.end();
    ALuint source = isNew ? 0 : found->second.source;
    if (isNew) alGenSources(1, &source);
    // No source was free. The voice is not recorded, so the next call for it tries again.
    if (!source) return;

    alSourcef(source, AL_GAIN, placement.gain);
    alSourcef(source, AL_PITCH, voice->pitch);
    alSourcei(source, AL_LOOPING, voice->loop);
    // The sound sits one unit ahead of OpenAL's default listener and is moved sideways by the pan,
    // so only its direction matters.
    alSource3f(source, AL_POSITION, placement.pan, 0, -1);
    if (!isNew) return;

    // The last resampler is the finest; the default one adds a hiss to clips of a low rate.
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    alSourcei(source, AL_BUFFER, ALint(BufferOf(voice->clip)));
    // Asked before the voice enters the map, so that it cannot find itself as the loop to follow.
    alSourcef(source, AL_SEC_OFFSET, StartOffset(*voice));
    alSourcePlay(source);
    channels_[voice] = {source};
}

void AudioOutput::Tidy() {
    for (auto at = channels_.begin(); at != channels_.end();) {
        auto& [voice, channel] = *at;
        // The device runs a little behind the game, so a voice that has reached its end is left to ring out.
        const bool stopped = !voice->playing && !HasEnded(*voice);
        if (stopped) alSourcef(channel.source, AL_GAIN, 0);
        // A voice that ended by itself waits for its source to stop. One that was cut off is
        // counted here on each pass, and freed on the seventh at the latest, when the count
        // exceeds 6.
        if (!voice->playing && (HasRunOut(channel.source) || (stopped && ++channel.silentFrames > kFadeFrames))) {
            alDeleteSources(1, &channel.source);
            at = channels_.erase(at);
        } else {
            ++at;
        }
    }
}

void AudioOutput::SetSuspended(bool suspended) {
    suspended_ = suspended;
    // A loopback has no playback to pause; Render checks the flag instead.
    if (!device_->isLoopback) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->handle);
}

std::vector<float> AudioOutput::Render(float seconds) {
    const auto frames = ALCsizei(std::lround(seconds * kLoopbackRate));
    // Two floats a frame, so half a second gives 22050 frames and 44100 floats. They start at 0,
    // so a suspended output returns silence of the full length.
    std::vector<float> mix(size_t(frames) * 2);
    if (device_->isLoopback && !suspended_) alcRenderSamplesSOFT(device_->handle, mix.data(), frames);
    return mix;
}

unsigned AudioOutput::BufferOf(const AudioClipPtr& clip) {
    // A clip seen for the first time gets 0, which is no valid buffer name, and is uploaded once.
    // The buffer is then shared by its voices until the output closes.
    ALuint& buffer = buffers_[clip];
    if (!buffer) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
                     ALsizei(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
    }
    return buffer;
}

float AudioOutput::StartOffset(const Voice& voice) const {
    float offset = float(voice.elapsed);
    for (const auto& [other, channel] : channels_) {
        const bool leads = other->playing && other->loop && other->clip->Seconds() == voice.clip->Seconds();
        // The position is read from the leading source and not from its voice's elapsed time,
        // because the device lags behind the game. With no loop to follow, the voice starts at its
        // own elapsed time.
        if (voice.clip->keepsTime && leads) alGetSourcef(channel.source, AL_SEC_OFFSET, &offset);
    }
    return offset;
}

}  // namespace courier
