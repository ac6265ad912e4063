/*
 * Draws the same triangles twice: once to mark the shape in the stencil, then in shifted copies
 * that are kept where no mark is. The marks stay behind, and the stencil must not already hold
 * them where a rim is wanted.
 */
#include "engine/render/gl/OutlinePass.h"

namespace courier::gl {
namespace {

constexpr int kDirections = 6;
constexpr float kReferenceHeight = 720;

// Scaling the offset from the eye changes depth but not the place on screen. Multiplying the shift
// by w cancels the perspective division, so the rim is equally wide at every distance.
constexpr const char* kVertexShader = R"(
uniform vec2 shift;
uniform float turn;
void main() {
    // Brought a little nearer, or the ground would hide the rim under a wheel.
    gl_Position = toClip * vec4((position - eye) * 0.97, 1.0);
    float angle = float(gl_InstanceID) * turn;
    gl_Position.xy += vec2(cos(angle), sin(angle)) * shift * gl_Position.w;
})";

constexpr const char* kFragmentShader = R"(
uniform vec3 rimColor;
void main() { result = vec4(rimColor, 1.0); })";

}  // namespace

OutlinePass::OutlinePass() : program_(kVertexShader, kFragmentShader) {}

void OutlinePass::Draw(const View& view, Size2 screenSize, const TriangleBuffer& vertices,
                       const Actors::Outline& outline) const {
    const Enabled stencilTest(GL_STENCIL_TEST);
    program_.Use(view);
    program_.Set("rimColor", Vec3(outline.color.r, outline.color.g, outline.color.b));
    program_.Set("turn", 2 * kPi / kDirections);

    program_.Set("shift", Vec2(0));
    // The test fails everywhere, so no colour is drawn and each covered pixel gets a 1, even where
    // something nearer hides the shape.
    glStencilFunc(GL_NEVER, 1, 1);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    vertices.Draw(outline.indices);

    const Enabled depthTest(GL_DEPTH_TEST);
    // Clip space is 2 high, so a width of 3 gives 0.0083, which is 6 pixels on a screen 1440 high.
    const float shift = 2 * outline.width / kReferenceHeight;
    program_.Set("shift", Vec2(shift * float(screenSize.y) / float(screenSize.x), shift));
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    vertices.Draw(outline.indices, kDirections);
}

}  // namespace courier::gl
