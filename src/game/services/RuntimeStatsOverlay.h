#pragma once

#include "engine/core/Component.h"
#include "engine/input/Key.h"
#include "platform/Device.h"
#include "platform/PhoneBridge.h"

namespace courier {

class Text;
class UiRect;

/// A debug panel of device, frame-rate and memory figures, toggled by a key or three fingers. It makes its own
/// canvas, above everything else, and survives scene loads.
class RuntimeStatsOverlay : public Component {
public:
    bool showOverlay = true;
    Key toggleKey = Key::F9;
    float refreshInterval = 0.5f;  ///< Seconds of real time.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Refresh();
    void BuildText(const Device::MemoryUse& memory);
    /// −1 where the phone cannot tell.
    int64_t FreeMemoryMb() const;
    void Draw();

    float timer = 0;
    float fps = 0, avgFps = 0, frameMs = 0;
    int frames = 0;
    float fpsAccum = 0;
    int lastGcCount = 0;
    bool gcSpike = false;
    bool hasWarnings = false;
    std::string cachedText;
    std::optional<PhoneBridge::Handle> activityManager, memoryInfo;
    Ref<UiRect> box;
    Ref<Text> label;
};

}  // namespace courier
