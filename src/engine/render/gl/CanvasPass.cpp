/*
 * Draws lists of flat triangles with premultiplied alpha. A list with a toWorld matrix goes
 * through the world pass and one without through the screen pass. Both passes set up blending and
 * a matrix, then leave the rest to Draw, which uploads a list's corners once and makes one call a
 * batch.
 */
#include "engine/render/gl/CanvasPass.h"

namespace courier::gl {
namespace {

constexpr const char* kVertexShader = R"(
out vec4 tint;
out vec2 pictureUv;
void main() {
    tint = vec4(color.rgb * color.a, color.a);
    pictureUv = uv;
    gl_Position = toClip * vec4(position, 1.0);
})";

constexpr const char* kPlainFragmentShader = R"(
in vec4 tint;
void main() { result = tint; })";

constexpr const char* kPicturedFragmentShader = R"(
in vec4 tint;
in vec2 pictureUv;
void main() { result = tint * texture(picture, pictureUv, -0.2); })";

// A canvas is seen from the side that its x axis crossed with its y axis points away from. With
// axes (1,0,0) and (0,1,0) at the origin, an eye at z = -5 gives -5, so it is drawn.
bool Faces(const Mat4& toWorld, const Vec3& eye) {
    return glm::dot(glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1])), eye - Vec3(toWorld[3])) < 0;
}

void ClipTo(const std::optional<Rect>& clip) {
    (clip ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (!clip) return;
    // Rounding both edges before subtracting turns 10.4 to 20.6 into 10 and a size of 11. GL
    // refuses a negative size, hence the 0.
    const Size2 low = glm::round(clip->min), size = glm::max(Size2(glm::round(clip->max)) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace

CanvasPass::CanvasPass(TextureCache& textures, Renderer::Statistics& statistics)
    : textures_(textures),
      plainProgram_(kVertexShader, kPlainFragmentShader),
      picturedProgram_(kVertexShader, kPicturedFragmentShader),
      buffer_(statistics) {}

void CanvasPass::DrawInWorld(std::span<const DrawList> canvases, const View& view) {
    const Enabled depthTest(GL_DEPTH_TEST), offset(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    glDepthMask(GL_FALSE);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList& canvas : canvases) {
        // toClip takes positions relative to the eye, and this vertex shader subtracts no eye, so
        // the matrix has to.
        if (canvas.toWorld && Faces(*canvas.toWorld, view.eye))
            Draw(canvas, view.toClip * (Compose(-view.eye) * *canvas.toWorld));
    }
    glDepthMask(GL_TRUE);
}

void CanvasPass::DrawOnScreen(std::span<const DrawList> canvases, Size2 screenSize) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Mat4 toClip = Compose({-1, -1, 0}, kNoRotation, Vec3(2.0f / Vec2(screenSize), 1));
    for (const DrawList& canvas : canvases) {
        if (!canvas.toWorld) Draw(canvas, toClip);
    }
}

DrawList CanvasPass::Rehearsal() const {
    // Three equal indices make a triangle without area. The first batch has no texture and so
    // takes the plain program; the sprites take the pictured one.
    DrawList canvas{.vertices = {{}}, .indices = {0, 0, 0}, .batches = {{.indexCount = 3}}};
    for (const Sprite& sprite : textures_.RehearsalSprites())
        canvas.batches.push_back({.texture = sprite, .indexCount = 3});
    return canvas;
}

void CanvasPass::Draw(const DrawList& canvas, const Mat4& toClip) {
    vertices_.clear();
    for (const DrawList::Vertex& vertex : canvas.vertices)
        vertices_.push_back({Vec3(vertex.position, 0), vertex.color, vertex.uv});
    buffer_.Fill(vertices_);

    const Enabled blending(GL_BLEND);
    for (const DrawList::Batch& batch : canvas.batches) {
        const Program& program = batch.texture ? picturedProgram_ : plainProgram_;
        program.Use();
        program.Set("toClip", toClip);
        if (batch.texture) textures_.Bind(batch.texture, {GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_NEAREST});
        // The clip is in screen pixels, so it is left out for a canvas in the world.
        if (!canvas.toWorld) ClipTo(batch.clip);
        buffer_.Draw(std::span(canvas.indices).subspan(batch.firstIndex, batch.indexCount));
    }
    // A scissor left on would also cut later clears and draws.
    ClipTo(std::nullopt);
}

}  // namespace courier::gl
