#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

// Metres and degrees. Left-handed: X right, Y up, Z forward. Positive yaw turns right, positive pitch looks down.
namespace courier {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< Unit length.
};

/// An upright rectangle, by its lowest and highest corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From a to b by t, which is held within 0..1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where value lies between a and b, within 0..1; 0 when they are equal.
inline float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

/// 3p² − 2p³ of p held within 0..1.
inline float SmoothStep(float p) {
    p = Clamp01(p);
    return p * p * (3 - 2 * p);
}

/// The share of the way to a target that is covered in dt at `rate` per second, whatever the frame rate.
inline float SmoothingFactor(float rate, float dt) {
    return Clamp01(1 - std::exp(-rate * dt));
}

template <class V>
float LengthSquared(const V& v) {
    return glm::dot(v, v);
}

/// Unit length, or zero for a vector of length 1e-5 or less.
template <class V>
V Normalized(const V& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V(0);
}

template <class V>
V ClampLength(const V& v, float longest) {
    const float length = glm::length(v);
    return length > longest ? v * (longest / length) : v;
}

/// A point as seen from above (x, z), and back.
inline Vec2 Flat(const Vec3& v) {
    return {v.x, v.z};
}
inline Vec3 AtHeight(Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}

/// The nearest integer, halves to the even neighbour, held within the range of int.
int RoundToInt(double value);
/// a + b, stopping at the ends of the range of int.
int SaturatingAdd(int a, int b);

float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step);

/// The shorter turn from one angle to another, in (−180, 180].
float DeltaAngle(float from, float to);

/// Critically damped approach with no speed limit. `velocity` is kept by the caller between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt);

/// Ry·Rx·Rz. "A followed by B" is A * B.
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(const Vec3& angles);
/// (pitch, yaw, roll), each in 0..360.
Vec3 EulerAngles(const Quat& rotation);
/// No rotation for a zero axis.
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// The shortest rotation that turns one direction into the other.
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// Along the shorter arc, t held within 0..1.
Quat Slerp(const Quat& a, const Quat& b, float t);
Vec3 Slerp(const Vec3& a, const Vec3& b, float t);
/// The heading of a direction in (−180, 180], and the level unit direction of a heading.
float YawOf(const Vec3& direction);
Vec3 DirectionOfYaw(float yaw);

Mat4 Compose(const Vec3& position, const Quat& rotation = kNoRotation, const Vec3& scale = Vec3(1));

}  // namespace courier
