/*
 * Turns rectangles into the sides, corners, outlines and gate positions from which the town's
 * blocks are laid out.
 */
#include "scenes/town/Grounds.h"

namespace courier {

std::array<Side, 4> SidesOf(const Rect& rect) {
    const Vec2 center = rect.Center(), size = rect.Size();
    return {{{{center.x, rect.min.y}, {0, -1}, size.x},
             {{rect.max.x, center.y}, {1, 0}, size.y},
             {{center.x, rect.max.y}, {0, 1}, size.x},
             {{rect.min.x, center.y}, {-1, 0}, size.y}}};
}

std::vector<Vec2> Corners(const Rect& rect) {
    return {rect.max, {rect.max.x, rect.min.y}, rect.min, {rect.min.x, rect.max.y}};
}

std::vector<Vec2> RoundedOutline(const Rect& rect, float radius, int stepsPerCorner) {
    std::vector<Vec2> outline;
    float yaw = 0;
    // The corners start at +X +Z and go round clockwise, in step with the quarter turns from yaw
    // 0, so each arc bulges outward. Another order in Corners would turn the arcs the wrong way.
    for (Vec2 pivot : Corners(rect.Grown(-radius))) {
        for (int step = 0; step <= stepsPerCorner; ++step) {
            outline.push_back(pivot + Flat(DirectionOfYaw(yaw + 90.0f * step / stepsPerCorner)) * radius);
        }
        yaw += 90;
    }
    return outline;
}

std::vector<Vec2> Oval(Vec2 center, Vec2 radii, int corners) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) outline.push_back(center + Flat(DirectionOfYaw(360.0f * i / corners)) * radii);
    return outline;
}

std::vector<GardenLayout::Gate> GardenLayout::Gates() const {
    std::vector<Gate> gates;
    for (const Side& side : {SidesOf(block)[0], SidesOf(block)[2]}) {
        for (int i = 0; i < toARow; ++i) {
            // The integer division centres the row only because the count is odd: three gardens
            // get the offsets -1, 0 and 1.
            gates.push_back({side.Point((i - toARow / 2) * gardenSize.x), side, {i == 0, i == toARow - 1}});
        }
    }
    return gates;
}

}  // namespace courier
