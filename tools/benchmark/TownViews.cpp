/*
 * Measures how drawing time grows with the size of the town. The same views are drawn in the usual
 * plan and in one with four times the blocks, each in its own offscreen window, renderer and
 * world, and the two medians are divided. The viewpoints are the small town's junctions both
 * times, so the camera stands in the same places and the surroundings differ.
 */
#include "benchmark/TownViews.h"

#include "benchmark/FrameFigures.h"
#include "engine/render/Camera.h"
#include "platform/Installation.h"
#include "platform/Window.h"
#include "scenes/town/Town.h"

namespace courier {
namespace {

/// The town's blocks and roads two by two, with the original in the south-west, on its waterfront.
TownPlan Quadrupled(const TownPlan& town) {
    // The distance from first to last avenue and street, so that a copy's first avenue falls on
    // the last one before it.
    const Vec2 span(town.avenues.back().at - town.avenues.front().at, town.streets.back().at - town.streets.front().at);
    TownPlan large = town;
    for (const Vec2 shift : {Vec2(span.x, 0), Vec2(0, span.y), span}) {
        // Roads refer to junctions by index, so a copy's roads are shifted by the number of
        // junctions already there.
        const int first = int(large.junctions.size());
        for (const Vec2 junction : town.junctions) large.junctions.push_back(junction + shift);
        for (const auto& [a, b] : town.roads) large.roads.emplace_back(first + a, first + b);
        for (const auto& [area, quarter] : town.blocks) {
            large.blocks.push_back({{area.min + shift, area.max + shift}, quarter});
        }
    }
    // Starts at 1 because the shifted first avenue is already there. Avenues at 0, 100 and 250
    // gain 350 and 500, but no second 250.
    for (size_t i = 1; i < town.avenues.size(); ++i) large.avenues.push_back({"East", town.avenues[i].at + span.x});
    for (size_t i = 1; i < town.streets.size(); ++i) large.streets.push_back({"North", town.streets[i].at + span.y});
    // The original keeps the low corner, so only the upper bounds move.
    large.land.max += span;
    large.bounds.max += span;
    large.promenade.max.x += span.x;
    return large;
}

double Measure(const char* title, const TownPlan& plan, std::span<const Vec2> viewpoints) {
    const Window window({1280, 720}, Window::Mode::Offscreen);
    Renderer renderer;
    World world;
    Node& eye = world.CreateNode("Eye");
    eye.Add<Camera>();
    const auto draw = [&] {
        // A step of zero runs a frame without moving time on, so the views differ by the camera
        // alone.
        world.Step(0);
        renderer.Draw(world, {});
        renderer.Finish();
    };

    // Started after the window and renderer exist, so their setup is not counted as building the
    // town.
    Stopwatch watch;
    world.Build([&] { BuildTown(world, plan); });
    draw();
    fmt::print("{} ({} blocks) is built and first drawn in {:.0f} ms\n", title, plan.blocks.size(), watch.Lap());

    FrameFigures frames;
    for (const Vec2 viewpoint : viewpoints) {
        for (const float yaw : {0, 90, 180, 270}) {
            eye.SetPose(AtHeight(viewpoint, 2.2f), Euler(8, yaw, 0));
            draw();  // The first frame after a jump is not what a rider meets.
            // This lap is thrown away; it restarts the watch so that the next one covers a single
            // frame.
            watch.Lap();
            draw();
            frames.Add(watch.Lap(), renderer.LastFrame());
        }
    }
    frames.Print("  Every way from every junction");
    return frames.Median();
}

}  // namespace

void MeasureTownViews() {
    const TownPlan town = LoadTownPlan(DataFile("town.json"));
    const double usual = Measure("The town", town, town.junctions);
    const double large = Measure("A larger town", Quadrupled(town), town.junctions);
    fmt::print("Four times the blocks take {:.2f} times as long to draw\n", large / usual);
}

}  // namespace courier
