#pragma once

#include "engine/core/Component.h"

namespace courier {

/// On a device with little memory, lowers the rendering resolution and the frame rate when it is created.
class DevicePerformanceOptimizer : public Component {
public:
    int lowEndLimit = 3000;  ///< MB, included.
    int midEndLimit = 4000;
    float lowScale = 0.75f;
    float midScale = 0.85f;
    int targetFPS = 30;

    static bool IsLowEndDevice();
    static bool IsMidEndDevice();
    static bool IsHighEndDevice();
    static int DetectedRAM();

private:
    void OnCreate() override;
};

}  // namespace courier
