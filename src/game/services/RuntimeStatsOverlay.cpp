/*
 * Measures the frame rate in each frame and, once per refreshInterval, averages it and rebuilds a
 * block of device, memory and warning text that Draw puts on the panel. OnCreate builds the
 * canvas, box and label that Draw relies on. OnFirstFrame looks up the phone's activity manager,
 * without which free and used memory read as unknown. While the panel is hidden the averages go
 * on, but the text is dropped and memory is not measured.
 */
#include "game/services/RuntimeStatsOverlay.h"

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace courier {
namespace {

constexpr int kCanvasOrder = 1000;
// Bytes in one MB as shown here: 1,048,576.
constexpr int64_t kMb = 1 << 20;
constexpr float kLowFps = 25;
constexpr int64_t kLowFreeMb = 250;
constexpr int64_t kHighAllocatedMb = 700;

std::string MbOrUnknown(int64_t mb) {
    return mb < 0 ? "N/A" : fmt::format("{} MB", mb);
}

}  // namespace

void RuntimeStatsOverlay::OnCreate() {
    GetNode().KeepAcrossScenes();
    Node& canvas = GetNode().CreateChild("Statistics");
    canvas.Add<Canvas>().order = kCanvasOrder;
    box = AddRect(canvas, "Box");
    Image& background = box->GetNode().Add<Image>();
    background.color = kBlack.WithAlpha(0.7f);
    background.cornerRadius = 12;
    label = AddRect(box->GetNode(), "Figures").Stretch(Vec2(12)).GetNode().Add<Text>();
    label->alignment = {0, 1};
    // The first refresh is still to come, so this shows the placeholder text.
    Draw();
}

void RuntimeStatsOverlay::OnFirstFrame() {
    // The starting count, so that collections made during loading do not show up as a spike.
    lastGcCount = GetWorld().Use<Device>().MeasureMemory().collections;
    PhoneBridge* bridge = GetWorld().Find<PhoneBridge>();
    if (!bridge) return;
    try {
        // With no current activity, value() throws and the catch below leaves free memory unknown.
        const auto manager = bridge->Call(bridge->CurrentActivity().value(), "getSystemService", {"activity"});
        activityManager = std::get<PhoneBridge::Handle>(manager);
        memoryInfo = bridge->Create("android.app.ActivityManager$MemoryInfo");
    } catch (const std::exception&) {
        // Both handles are set or neither is: FreeMemoryMb tests only memoryInfo before it uses
        // the two.
        activityManager = memoryInfo = std::nullopt;
    }
}

void RuntimeStatsOverlay::OnFrame() {
    const Input& input = GetWorld().Use<Input>();
    if (input.WasPressed(toggleKey)) showOverlay = !showOverlay;
    if (input.Touches().size() == 3 && input.Touches().front().began) showOverlay = !showOverlay;

    const float dt = GetClock().UnscaledDelta();
    // A frame of zero length would divide by zero, so it is left out of the average.
    if (dt > 0) {
        ++frames;
        fps = 1 / dt;
        fpsAccum += fps;
    }
    timer += dt;
    if (timer >= refreshInterval) Refresh();
    Draw();
}

void RuntimeStatsOverlay::Refresh() {
    // The mean of the per-frame rates, not frames divided by time: frames of 10 ms and 40 ms give
    // (100 + 25) / 2 = 62.5, and frameMs becomes 16.
    avgFps = frames > 0 ? fpsAccum / float(frames) : 0;
    frameMs = avgFps > 0 ? 1000 / avgFps : 0;
    frames = 0;
    fpsAccum = timer = 0;

    // Walking the heap takes long enough to be felt, so it is done only while somebody looks.
    if (!showOverlay) return cachedText.clear();
    const Device::MemoryUse memory = GetWorld().Use<Device>().MeasureMemory();
    // Any rise since the last measurement counts, including collections made while the panel was
    // hidden.
    gcSpike = memory.collections > lastGcCount;
    lastGcCount = memory.collections;
    BuildText(memory);
}

int64_t RuntimeStatsOverlay::FreeMemoryMb() const {
    if (!memoryInfo) return -1;
    try {
        PhoneBridge& bridge = *GetWorld().Find<PhoneBridge>();
        // The phone fills in the object it is given, so one memoryInfo serves for every reading;
        // availMem is in bytes.
        bridge.Call(*activityManager, "getMemoryInfo", {*memoryInfo});
        return std::get<int64_t>(bridge.Get(*memoryInfo, "availMem")) / kMb;
    } catch (const std::exception&) {
        return -1;
    }
}

void RuntimeStatsOverlay::BuildText(const Device::MemoryUse& memory) {
    const Device& device = GetWorld().Use<Device>();
    const int64_t free = FreeMemoryMb();
    // Needs both figures: 6000 MB in total with 1500 free gives 4500, and if either is unknown the
    // result is -1, shown as N/A.
    const int64_t used = free >= 0 && device.memoryMb > 0 ? device.memoryMb - free : -1;

    std::string warnings;
    if (avgFps < kLowFps) warnings += "LOW FPS\n";
    if (free >= 0 && free < kLowFreeMb) warnings += "LOW FREE RAM\n";
    if (memory.allocated >= kHighAllocatedMb * kMb) warnings += "HIGH ENGINE MEMORY\n";
    if (gcSpike) warnings += "GC SPIKE DETECTED\n";
    hasWarnings = !warnings.empty();

    cachedText.clear();
    const auto out = std::back_inserter(cachedText);
    fmt::format_to(out, "=== DEVICE ===\nModel: {}\nOS: {}\nCPU Cores: {}\nGPU: {}\n", device.model,
                   device.operatingSystem, device.processorCount, GetWorld().Use<Screen>().graphicsDevice);
    fmt::format_to(out, "Total RAM: {} MB\nFree RAM: {}\nUsed RAM: {}\n", device.memoryMb, MbOrUnknown(free),
                   MbOrUnknown(used));
    fmt::format_to(out, "\n=== GAME ===\nScene: {}\nFPS: {:.1f}\nAvg FPS: {:.1f}\nFrame MS: {:.1f}\n",
                   GetWorld().SceneName(), fps, avgFps, frameMs);
    fmt::format_to(out, "Allocated: {} MB\nReserved: {} MB\nHeap Size: {} MB\nHeap Used: {} MB\n",
                   memory.allocated / kMb, memory.reserved / kMb, memory.heapSize / kMb, memory.heapUsed / kMb);
    fmt::format_to(out, "GC Count Gen0: {}\n\n=== WARNINGS ===\n{}", lastGcCount, hasWarnings ? warnings : "OK\n");
}

void RuntimeStatsOverlay::Draw() {
    // Switches off the canvas, not the overlay's own node, whose OnFrame still has to notice the
    // toggle.
    box->GetNode().Parent()->SetActive(showOverlay);
    if (!showOverlay) return;
    const Size2 screen = GetWorld().Use<Screen>().size;
    const Vec2 canvas = box->ParentRect()->LocalRect().Size();
    // Converts screen pixels to canvas units. A canvas 1080 high on a screen of 2160 pixels gives
    // 0.5, so the margin of 10 pixels becomes 5 units.
    const float unitsPerPixel = canvas.y / float(screen.y);
    box->Place({0, 1}, Vec2(10, -10) * unitsPerPixel, canvas * Vec2(0.95f, 0.9f));
    // One 55th of the screen height, but at least 14 pixels: 2160 gives 39, while 720 would give
    // 13 and is raised to 14.
    label->fontSize = float(std::max(14, screen.y / 55)) * unitsPerPixel;
    label->text = cachedText.empty() ? "Collecting stats..." : cachedText;
    // hasWarnings may be left from before the text was cleared, so the placeholder stays white.
    label->color = hasWarnings && !cachedText.empty() ? Color{1, 0, 0, 1} : kWhite;
}

}  // namespace courier
