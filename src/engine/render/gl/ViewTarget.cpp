#include "engine/render/gl/ViewTarget.h"

namespace courier::gl {
namespace {

constexpr int kSamples = 4;

constexpr const char* kVertexShader = R"(
out vec2 at;
void main() {
    at = uv;
    gl_Position = vec4(position.xy, 0.0, 1.0);
})";

constexpr const char* kCopyShader = R"(
in vec2 at;
void main() { result = vec4(texture(picture, at).rgb, 1.0); })";

// The pixel's four corners tell which way an edge runs; two more look-ups average along it.
constexpr const char* kSmoothingShader = R"(
uniform vec2 pixel;
in vec2 at;
float Brightness(float x, float y) {
    return dot(texture(picture, at + vec2(x, y) * pixel).rgb, vec3(0.35, 0.5, 0.15));
}
void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5), falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    vec4 own = texture(picture, at);
    along *= pixel * own.a / max(max(size.x, size.y) * 0.62 + min(size.x, size.y) * 1.0, 0.04);
    vec3 sides = texture(picture, at + along).rgb + texture(picture, at - along).rgb;
    result = vec4(own.rgb * 0.3 + sides * 0.35, 1.0);
})";

void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, Size2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

ViewTarget::ViewTarget(bool multisampled, Renderer::Statistics& statistics)
    : multisampled_(multisampled),
      program_(kVertexShader, multisampled ? kCopyShader : kSmoothingShader),
      fullScreen_(statistics) {}

void ViewTarget::Begin(Size2 size) {
    if (!picture_ || picture_->size != size) Resize(size);
    picture_->DrawInto();
    if (multisampled_) glBindFramebuffer(GL_FRAMEBUFFER, samples_);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ViewTarget::Show(Size2 screenSize) const {
    const Size2 size = picture_->size;
    if (multisampled_) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_->framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    Bind(Unit::Picture, picture_->texture);
    program_.Use();
    program_.Set("pixel", 1.0f / Vec2(size));
    fullScreen_.Draw();
}

void ViewTarget::Resize(Size2 size) {
    picture_.emplace(size, GL_RGBA8);
    if (multisampled_) {
        glBindFramebuffer(GL_FRAMEBUFFER, samples_);
        Attach(GL_COLOR_ATTACHMENT0, sampleColors_, GL_RGBA8, size, kSamples);
    }
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, depth_, GL_DEPTH24_STENCIL8, size, multisampled_ ? kSamples : 0);
}

}  // namespace courier::gl
