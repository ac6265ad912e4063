/*
 * Renders in two steps, each into a texture of its own, because a texture cannot be read while it
 * is drawn into. The casters' triangles are first flattened into a mask, then a large square
 * around the eye blurs that mask and combines it with the sun. ViewFor supplies a view suited to
 * Draw.
 */
#include "engine/render/gl/GroundShade.h"

#include <array>

#include "engine/render/gl/ShadowMap.h"

namespace courier::gl {
namespace {

constexpr float kWidening = 1.15f;
constexpr float kResolution = 0.6f;
constexpr float kLowestEye = 0.4f;

constexpr const char* kCasterVertexShader = R"(
void main() { gl_Position = toClip * vec4(OnGround(position) - eye, 1.0); })";

constexpr const char* kCasterFragmentShader = R"(
void main() { result = vec4(1.0); })";

constexpr const char* kPlainVertexShader = R"(
out vec3 offset;
void main() {
    offset = vec3(position.x, -eye.y, position.z);
    gl_Position = toClip * vec4(offset, 1.0);
})";

constexpr const char* kPlainFragmentShader = R"(
uniform vec2 pixel;
in vec3 offset;
void main() {
    // Blurred by a centimetre or two nearby, and farther off just enough to hide the pixels.
    vec2 at = gl_FragCoord.xy * pixel;
    vec2 spread = pixel * min(0.45 + 2.0 * gl_FragCoord.w, 0.9) * vec2(1.0, 0.6);
    float actors = 0.5 * (texture(picture, at + spread).r + texture(picture, at - spread).r);
    // Gone by 67 m, just before actors stop casting.
    actors *= clamp(2.5 - dot(offset, offset) / 1800.0, 0.0, 1.0);
    float sun = Sunshine(vec3((eye.xz + offset.xz) / kTexel, HeightCode(kHighestGround)), offset);
    result = vec4(sun * (1.0 - actors), actors, 0.0, 1.0);
})";

}  // namespace

GroundShade::GroundShade(Renderer::Statistics& statistics)
    : casterProgram_(kCasterVertexShader, kCasterFragmentShader),
      plainProgram_(kPlainVertexShader, kPlainFragmentShader),
      plain_(statistics) {
    const auto corner = [](float x, float z) { return Vertex{Vec3(x, 0, z) * ShadowMap::kReach}; };
    plain_.Fill(std::array{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

View GroundShade::ViewFor(const Camera& camera, Size2 screenSize) {
    View view(camera, screenSize, kWidening);
    // At height 0 the eye would see the plain edge-on. Raising it here is enough, since toClip
    // works on offsets from the eye.
    view.eye.y = std::max(view.eye.y, kLowestEye);
    return view;
}

void GroundShade::Draw(const View& view, const Actors& actors, Size2 renderSize) {
    // Rounded up, so 1366 by 768 becomes 820 by 461.
    const Size2 size = glm::ceil(Vec2(renderSize) * kResolution);
    if (!shade_ || shade_->size != size) {
        silhouettes_.emplace(size, GL_R8);
        shade_.emplace(size, GL_RG8);
    }

    silhouettes_->DrawInto();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    casterProgram_.Use(view);
    actors.Vertices().Draw(actors.casters.empty() ? std::span<const uint32_t>(kRehearsal) : actors.casters);

    shade_->DrawInto();
    // Full sun and no actors, for pixels that the square does not cover.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Bind(Unit::Picture, silhouettes_->texture);
    plainProgram_.Use(view);
    plainProgram_.Set("pixel", 1.0f / Vec2(size));
    plain_.Draw(std::array{0u, 1u, 2u, 0u, 2u, 3u});
    // The framebuffer and viewport are still those of shade_ on return, so the next pass must set
    // its own.
    Bind(Unit::GroundShade, shade_->texture);
}

}  // namespace courier::gl
