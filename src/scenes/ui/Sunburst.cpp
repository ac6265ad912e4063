/*
 * Paints wedges about the rectangle's centre, turned by real time, as overlapping polygons whose
 * colour builds up towards the middle.
 */
#include "scenes/ui/Sunburst.h"

#include <array>

#include "engine/ui/UiPainter.h"

namespace courier {

namespace {

constexpr int kRays = 12;
constexpr double kDegreesPerSecond = 12;
/// Shorter copies of each ray pile up, so that it fades outwards.
constexpr std::array kReaches{1.0f, 0.86f, 0.72f, 0.58f};

}  // namespace

void Sunburst::Paint(UiPainter& painter, const Rect& rect) const {
    // The modulo is taken in double before narrowing, so the turn stays smooth however long the
    // clock has run.
    const float turn = float(std::fmod(GetClock().RealTime() * kDegreesPerSecond, 360));
    const Vec2 center = rect.Center(), radii = rect.Size() / 2.0f;
    for (int ray = 0; ray < kRays; ++ray) {
        const float heading = turn + 360.0f * float(ray) / kRays;
        // A wedge spans 180 / 12 = 15 of its 30 degrees, so gaps and rays are equally wide.
        const Vec2 from = Flat(DirectionOfYaw(heading)), to = Flat(DirectionOfYaw(heading + 180.0f / kRays));
        for (float reach : kReaches) {
            const std::array corners{center, center + from * radii * reach, center + to * radii * reach};
            painter.ConvexPolygon(corners, color);
        }
    }
}

}  // namespace courier
