/*
 * Paints a round map that turns with the view, then the route over it and the player's arrow on
 * top. Project turns a place in the town into shares of the map's radius, with the direction from
 * Ahead as up; the painters scale that by the radius in pixels and add the centre. Paint draws
 * nothing without a camera, and the other methods rely on having one.
 */
#include "engine/minimap/Minimap.h"

#include <array>
#include <optional>

#include "engine/core/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiPainter.h"

namespace courier {
namespace {

// Shares of the map's radius.
constexpr float kRouteWidth = 0.085f;
constexpr float kMarkerRadius = 0.13f;
constexpr float kArrowSize = 0.15f;

constexpr Color kEdge = Color::Hex(0x1E2430);

/// The stretch of a line that lies within `radius` of the origin.
std::optional<std::pair<Vec2, Vec2>> ClipToDisc(Vec2 a, Vec2 b, float radius) {
    // Measures along the line from a: nearest is where it passes closest to the origin, and half
    // the chord lies on either side. From (-2, 0) to (0, 0) with radius 1, nearest is 2 and the
    // half chord 1, so the stretch runs from 1 to 2, which is (-1, 0) to (0, 0).
    const Vec2 direction = Normalized(b - a);
    const float nearest = -glm::dot(a, direction);
    const float halfChordSquared = radius * radius - LengthSquared(a + direction * nearest);
    if (halfChordSquared <= 0) return std::nullopt;
    const float from = std::max(nearest - std::sqrt(halfChordSquared), 0.0f);
    const float to = std::min(nearest + std::sqrt(halfChordSquared), glm::distance(a, b));
    if (from >= to) return std::nullopt;
    return {{a + direction * from, a + direction * to}};
}

}  // namespace

Vec2 Minimap::Ahead() const {
    const Camera* eye = Camera::Main(GetWorld());
    return Flat(DirectionOfYaw((eye ? eye->GetNode() : camera->GetNode()).Yaw()));
}

Vec2 Minimap::Project(Vec2 place) const {
    const Vec2 ahead = Ahead(), offset = (place - Flat(camera->GetNode().Position())) / camera->range;
    return {glm::dot(offset, RightOf(ahead)), glm::dot(offset, ahead)};
}

Vec2 Minimap::MarkerPosition() const {
    // Stops the marker's middle at 0.87 of the radius, so that its whole disc stays inside the
    // rim.
    return ClampLength(Project(Flat(route->destination->Position())), 1 - kMarkerRadius);
}

void Minimap::Paint(UiPainter& painter, const Rect& rect) const {
    if (!camera) return;
    const float radius = std::min(rect.Size().x, rect.Size().y) / 2;
    if (map) PaintMap(painter, rect.Center(), radius);
    if (route) PaintRoute(painter, rect.Center(), radius);
    PaintPlayer(painter, rect.Center(), radius);
}

void Minimap::PaintMap(UiPainter& painter, Vec2 center, float radius) const {
    constexpr int kCorners = 48;
    const Vec2 ahead = Ahead(), middle = Flat(camera->GetNode().Position());
    std::array<Vec2, kCorners> corners, uvs;
    for (int i = 0; i < kCorners; ++i) {
        const Vec2 rim = Flat(DirectionOfYaw(360.0f * float(i) / kCorners));
        // Goes from a rim point to its place in the town and on to its share of the area. The
        // picture's v runs down from the north edge, so a share of 0.25 from the south becomes
        // 0.75.
        const Vec2 share = (middle + (RightOf(ahead) * rim.x + ahead * rim.y) * camera->range - area.min) / area.Size();
        corners[i] = center + rim * radius;
        uvs[i] = {share.x, 1 - share.y};
    }
    painter.PicturePolygon(map, corners, uvs);
}

void Minimap::PaintRoute(UiPainter& painter, Vec2 center, float radius) const {
    const std::vector<Vec2> points = route->Points();
    if (points.empty()) return;
    for (size_t i = 1; i < points.size(); ++i) {
        if (const auto stretch = ClipToDisc(Project(points[i - 1]), Project(points[i]), 1 - kRouteWidth / 2)) {
            const Vec2 from = center + stretch->first * radius, to = center + stretch->second * radius;
            painter.Line(from, to, kRouteWidth * radius, routeColor);
            // Rounds the joint, which would show a notch where the route bends.
            painter.Disc(to, kRouteWidth * radius / 2, routeColor);
        }
    }
    const Vec2 marker = center + MarkerPosition() * radius;
    painter.Disc(marker, kMarkerRadius * radius, kEdge);
    painter.Disc(marker, kMarkerRadius * radius * 0.8f, routeColor);
    painter.Disc(marker, kMarkerRadius * radius * 0.32f, kWhite);
}

void Minimap::PaintPlayer(UiPainter& painter, Vec2 center, float radius) const {
    const Node& node = camera->GetNode();
    // The camera's own position projects to (0, 0), so a point one step ahead of it projects to
    // the arrow's direction. This differs from straight up when the main camera looks another way
    // than the node.
    const Vec2 up = Normalized(Project(Flat(node.Position() + DirectionOfYaw(node.Yaw())))), right = RightOf(up);
    painter.Disc(center, kArrowSize * radius * 1.15f, kEdge);
    painter.Disc(center, kArrowSize * radius, kWhite);
    const float size = kArrowSize * radius * 0.8f;
    const std::array arrow{center + up * size, center + (right * 0.7f - up * 0.6f) * size,
                           center - (right * 0.7f + up * 0.6f) * size};
    painter.ConvexPolygon(arrow, playerColor);
}

}  // namespace courier
