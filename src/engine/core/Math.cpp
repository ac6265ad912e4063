/*
 * Implements the rounding, angle, smoothing and rotation helpers on top of glm, taking angles in
 * degrees. The SmoothDamp overloads share one Damp template, and the angle version first moves its
 * target to the nearer side. Rotation builders pass directions through Normalized, whose zero
 * result for tiny vectors they test for or tolerate.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace courier {
namespace {

float Wrap360(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative such as -1e-6 rounds up to 360 in float, which must read as 0.
    return wrapped >= 360 ? 0 : wrapped;
}

/// Some unit vector at right angles to `v`.
Vec3 Perpendicular(const Vec3& v) {
    // Crossing with a parallel vector gives zero, which cannot be normalized, so a steep v uses
    // kForward.
    return glm::normalize(glm::cross(std::abs(v.y) < 0.9f ? kUp : kForward, v));
}

// Exact solution of a critically damped spring over dt, so with a still target the frame length
// does not alter the path. From offset 1 at rest, smoothTime 1 and dt 0.5 give omega 2, drift 1
// and decay 0.37, leaving (1 + 1) * 0.37 = 0.74.
template <class V>
V Damp(const V& current, const V& target, V& velocity, float smoothTime, float dt) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * dt);
    const V offset = current - target;
    const V drift = (velocity + offset * omega) * dt;
    velocity = (velocity - drift * omega) * decay;
    return target + (offset + drift) * decay;
}

}  // namespace

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped as a double, before the cast, since converting an out-of-range value to int is
    // undefined.
    return int(std::clamp(std::nearbyint(value), double(Limits::min()), double(Limits::max())));
}

int SaturatingAdd(int a, int b) {
    return RoundToInt(double(a) + double(b));
}

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step) {
    const float distance = glm::distance(from, to);
    // The zero test keeps a negative step from dividing by zero.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

float DeltaAngle(float from, float to) {
    const float turn = Wrap360(to - from);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    return Damp(current, target, velocity, smoothTime, dt);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    // From 350 to 10 the target becomes 370, so the result may leave 0..360.
    return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, dt);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt) {
    return Damp(current, target, velocity, smoothTime, dt);
}

Quat Euler(float pitch, float yaw, float roll) {
    const Vec3 half = glm::radians(Vec3(pitch, yaw, roll)) * 0.5f;
    const Vec3 c = glm::cos(half), s = glm::sin(half);
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Quat Euler(const Vec3& angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 angles(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-right.z, right.x), 0};
    angles = glm::degrees(angles);
    return {Wrap360(angles.x), Wrap360(angles.y), Wrap360(angles.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Up parallel to forward leaves no sideways direction, so one is picked.
    if (x == Vec3(0)) x = Perpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Opposite directions have no single axis, and the formula below would shrink to a zero
    // quaternion.
    if (cosine < -0.999999f) return AngleAxis(180, Perpendicular(a));
    // For a right angle this is w 1 and an axis part of length 1, each 0.707 once normalized: a 90
    // degree turn.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
    if (Normalized(a) == Vec3(0) || Normalized(b) == Vec3(0)) return Lerp(a, b, t);
    return Slerp(kNoRotation, FromToRotation(a, b), t) * Normalized(a) * Lerp(glm::length(a), glm::length(b), t);
}

float YawOf(const Vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Vec3 DirectionOfYaw(float yaw) {
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace courier
