#include "engine/render/gl/Occlusion.h"

namespace courier::gl {
namespace {

constexpr float kNearest = 0.5f;  ///< Metres. Nothing nearer hides or is hidden.
/// A wall counts only when it is clearly in front: its depth is known only at the middle of each cell.
constexpr float kDepthMargin = 1.03f;

Vec3 Divided(const Vec3& projected) {
    return Vec3(projected.x, projected.y, 1) / projected.z;
}

/// The first cell whose middle lies at or beyond `position`, within 0..count.
int CellFrom(float position, int count) {
    return int(std::clamp(position + 0.5f, 0.0f, float(count)));
}

}  // namespace

void Occlusion::Begin(const View& view) {
    eye_ = view.eye;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 clip = view.toClip[axis];
        toCells_[axis] = {(clip.x + clip.w) * kWidth / 2, (clip.y + clip.w) * kHeight / 2, clip.w};
    }
    nearness_.assign(kWidth * kHeight, 0);
}

void Occlusion::AddWall(const Corners& triangle) {
    const Corners projected{Project(triangle[0]), Project(triangle[1]), Project(triangle[2])};
    std::array<Vec3, 4> inFront;
    size_t count = 0;
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 &from = projected[i], &to = projected[(i + 1) % 3];
        if (from.z >= kNearest) inFront[count++] = Divided(from);
        if ((from.z >= kNearest) != (to.z >= kNearest))
            inFront[count++] = Divided(Lerp(from, to, InverseLerp(from.z, to.z, kNearest)));
    }
    for (size_t i = 2; i < count; ++i) Fill(inFront[0], inFront[i - 1], inFront[i]);
}

bool Occlusion::Hides(const Bounds& bounds) const {
    const Vec3 origin = Project(bounds.lowest), size = bounds.highest - bounds.lowest;
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 projected = origin + toCells_ * (size * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
        if (projected.z < kNearest) return false;
        seen.Include(Divided(projected));
    }
    // A cell more each way, for what peeps past a wall that covers the middle of a cell but not all of it.
    const int left = CellFrom(seen.lowest.x - 1, kWidth), right = CellFrom(seen.highest.x + 1, kWidth);
    const float nearness = seen.highest.z * kDepthMargin;
    for (int y = CellFrom(seen.highest.y + 1, kHeight); y-- > CellFrom(seen.lowest.y - 1, kHeight);) {
        const float* row = &nearness_[size_t(y * kWidth)];
        if (std::any_of(row + left, row + right, [=](float wall) { return wall < nearness; })) return false;
    }
    return true;
}

void Occlusion::Fill(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    if (normal.z >= 0) return;  // Seen from behind.
    const Vec2 slope = Vec2(normal) / -normal.z;

    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    for (int y = CellFrom(a.y, kHeight); y < CellFrom(c.y, kHeight); ++y) {
        const float middle = float(y) + 0.5f;
        const auto crossing = [&](const Vec3& from, const Vec3& to) {
            return Lerp(from.x, to.x, InverseLerp(from.y, to.y, middle));
        };
        const float one = crossing(a, c), other = middle < b.y ? crossing(a, b) : crossing(b, c);
        const float atLeftEdge = a.z + glm::dot(slope, Vec2(0.5f, middle) - Vec2(a));
        float* row = &nearness_[size_t(y * kWidth)];
        const int end = CellFrom(std::max(one, other), kWidth);
        for (int x = CellFrom(std::min(one, other), kWidth); x < end; ++x)
            row[x] = std::max(row[x], atLeftEdge + slope.x * float(x));
    }
}

}  // namespace courier::gl
