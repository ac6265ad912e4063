/*
 * Builds the GLSL text that goes ahead of a shader's own code. The numbers come from Daylight and
 * ShadowMap, so that shaders and C++ agree on the map's scale and range. A vertex shader finds a
 * MapPoint, and the fragment shader passes it to one of the sunshine functions, which compare it
 * with the stored heights.
 */
#include "engine/render/gl/ShaderLibrary.h"

#include <fmt/core.h>

#include "engine/render/Daylight.h"
#include "engine/render/gl/ShadowMap.h"

namespace courier::gl {
namespace {

// MapPoint's texel may lie far outside the map; the texture's repeat wrapping brings it back to
// the right slot. With texels of 0.08 m, ground at 240 m is texel 3000, which reads 440 of 2560.
// Height 24 gets the code (56 - 24) / 64 = 0.5.
constexpr const char* kShared = R"(
uniform vec3 eye;
uniform mat4 toClip;

// Where the shadow of a point falls at height 0.
vec3 OnGround(vec3 point) {
    return vec3(point.x + kShadowSlant.x * point.y, 0.0, point.z + kShadowSlant.y * point.y);
}

// A height as the shadow map keeps it: 0 for the highest, 1 for the lowest.
float HeightCode(float y) {
    return (kMapTop - y) / (kMapTop - kMapBottom);
}

// Where to ask the shadow map about a point: the texel, and the height to compare.
vec3 MapPoint(vec3 point) {
    return vec3(OnGround(point).xz / kTexel, HeightCode(point.y));
}

// By the sine of the angle above the horizon.
vec3 SkyColor(float rise) {
    const vec3 horizon = vec3(0.84, 0.91, 0.96), zenith = vec3(0.29, 0.60, 0.95);
    float low = 1.0 - clamp(rise * 1.5, 0.0, 1.0);
    return mix(zenith, horizon, low * low);
}
)";

constexpr const char* kVertexOnly = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 normal;  // w is 1 on what is lit
)";

// FadedOut starts at about 62 m, the reach divided by the root of 2, and gives full sun from 88 m.
// In Sunshine, f = 0.5 makes before and after 0.125 and middle 0.375, so the samples lie a quarter
// texel either side of the centre and weigh the same.
constexpr const char* kFragmentOnly = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow heights;
out vec4 result;

// 0 at the eye and 1 where the haze hides everything; it grows with the square of the distance.
float Remoteness(vec3 offset) {
    return min(dot(offset, offset) / (kHazeDistance * kHazeDistance), 1.0);
}

// Shadows fade out before the map ends.
float FadedOut(float sun, vec3 offset) {
    return mix(sun, 1.0, clamp(dot(offset, offset) * (2.0 / (kShadowReach * kShadowReach)) - 1.0, 0.0, 1.0));
}

// How much of the sun reaches a MapPoint past what stands still. Four weighted look-ups make a smooth 3x3 filter.
float Sunshine(vec3 point, vec3 offset) {
    vec2 cell = floor(point.xy), f = point.xy - cell;
    vec2 before = 0.5 * (1.0 - f) * (1.0 - f), after = 0.5 * f * f;
    vec2 middle = 0.5 * (1.0 - before - after);
    vec2 share = after + middle;
    vec2 low = (cell + 0.5 - before / (before + middle)) / kMapSize;
    vec2 high = (cell + 0.5 + after / share) / kMapSize;
    float sun = mix(mix(texture(heights, vec3(low, point.z)), texture(heights, vec3(high.x, low.y, point.z)), share.x),
                    mix(texture(heights, vec3(low.x, high.y, point.z)), texture(heights, vec3(high, point.z)), share.x),
                    share.y);
    return FadedOut(sun, offset);
}

// At half the cost, and as good on walls: their shadows' edges run along the map's rows or its diagonal, and two
// look-ups half a step apart on that diagonal cancel each other's ripples.
float QuickSunshine(vec3 point, vec3 offset) {
    vec3 at = vec3(point.xy / kMapSize, point.z), shift = vec3(vec2(0.25 / kMapSize), 0.0);
    return FadedOut(0.5 * (texture(heights, at - shift) + texture(heights, at + shift)), offset);
}
)";

std::string Constants() {
    using namespace Daylight;
    // GLSL ES does not turn integers into floats, so each number needs a decimal point: {:f}
    // writes -8 as -8.000000, and the integer kSize gets its .0 from the text. Precision goes
    // first, since fragment shaders have no default for floats.
    return fmt::format(
        "precision highp float;\n"
        "const vec2 kShadowSlant = vec2({:f}, {:f});\n"
        "const vec3 kToSun = vec3({:f}, {:f}, {:f});\n"
        "const float kHazeDistance = {:f}, kHighestGround = {:f};\n"
        "const float kMapSize = {}.0, kTexel = {:f}, kMapBottom = {:f}, kMapTop = {:f}, kShadowReach = {:f};\n",
        kShadowSlant.x, kShadowSlant.y, kToSun.x, kToSun.y, kToSun.z, kHazeDistance, kHighestGround, ShadowMap::kSize,
        ShadowMap::kTexel, ShadowMap::kBottom, ShadowMap::kTop, ShadowMap::kReach);
}

}  // namespace

std::string ShaderLibrary(GLenum stage) {
    // The constants must lead, because the functions after them use them.
    return Constants() + kShared + (stage == GL_VERTEX_SHADER ? kVertexOnly : kFragmentOnly);
}

}  // namespace courier::gl
