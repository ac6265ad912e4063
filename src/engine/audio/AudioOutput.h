#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Voice.h"

namespace courier {

/// Makes voices heard, through a sound device or into memory.
class AudioOutput {
public:
    static constexpr int kLoopbackRate = 44100;

    /// How a voice reaches the listener.
    struct Placement {
        float gain = 1;
        float pan = 0;  ///< −1 left to 1 right.
    };

    /// Both are empty on failure.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> OpenLoopback();
    ~AudioOutput();

    /// Starts the voice, or brings it up to date.
    void Sound(const std::shared_ptr<Voice>& voice, Placement placement);
    /// Fades out the voices that were stopped, and frees the channels of those that have ended.
    void Tidy();
    /// A suspended output costs no processor time.
    void SetSuspended(bool suspended);
    std::vector<float> Render(float seconds);

private:
    struct Device;
    struct Channel {
        unsigned source = 0;
        int silentFrames = 0;
    };

    explicit AudioOutput(std::unique_ptr<Device> device);
    unsigned BufferOf(const AudioClipPtr& clip);
    float StartOffset(const Voice& voice) const;

    std::unique_ptr<Device> device_;
    std::map<AudioClipPtr, unsigned> buffers_;
    std::map<std::shared_ptr<Voice>, Channel> channels_;
    bool suspended_ = false;
};

}  // namespace courier
