/*
 * Sorts the device into a class by its memory on creation, and reduces the resolution and frame
 * rate for all but the high class. The finding is stored in the world, so the static queries need
 * no component.
 */
#include "game/services/DevicePerformanceOptimizer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "platform/Device.h"

namespace courier {
namespace {

struct Finding {
    // Until a component has been created the class is Unknown, so all three class queries return
    // false and DetectedRAM returns 0.
    enum { Unknown, Low, Mid, High } deviceClass = Unknown;
    int memoryMb = 0;
};

Finding& Found() {
    return World::Current().Use<Finding>();
}

}  // namespace

bool DevicePerformanceOptimizer::IsLowEndDevice() {
    return Found().deviceClass == Finding::Low;
}

bool DevicePerformanceOptimizer::IsMidEndDevice() {
    return Found().deviceClass == Finding::Mid;
}

bool DevicePerformanceOptimizer::IsHighEndDevice() {
    return Found().deviceClass == Finding::High;
}

int DevicePerformanceOptimizer::DetectedRAM() {
    return Found().memoryMb;
}

void DevicePerformanceOptimizer::OnCreate() {
    const int memory = GetWorld().Use<Device>().memoryMb;
    // Both limits are inclusive: with the defaults, 3000 MB is low, 3001 to 4000 MB is mid, and
    // anything above is high.
    Found() = {memory <= lowEndLimit ? Finding::Low : memory <= midEndLimit ? Finding::Mid : Finding::High, memory};
    if (IsHighEndDevice()) return Log::Info("HIGH DEVICE ({}MB) → No optimization applied", memory);

    const float scale = IsLowEndDevice() ? lowScale : midScale;
    Screen& screen = GetWorld().Use<Screen>();
    const Vec2 scaled = Vec2(screen.displayResolution) * scale;
    // Each side has its own minimum: 800 x 480 at 0.75 gives 600 x 360, which becomes 640 x 360.
    screen.renderResolution = {std::max(RoundToInt(scaled.x), 640), std::max(RoundToInt(scaled.y), 360)};
    screen.verticalSync = false;
    screen.targetFrameRate = targetFPS;
    Log::Info("Device RAM: {}MB | Scale: {} | FPS: {}", memory, scale, targetFPS);
}

}  // namespace courier
