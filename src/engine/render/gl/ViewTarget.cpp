/*
 * Draws the view into an offscreen picture, then puts that on the window with one full-screen
 * triangle. Begin has to run before Show, since it creates the picture, remakes it when the size
 * changes and binds what is drawn into. With multisampling that is samples_, whose colours Show
 * first resolves into the picture.
 */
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

// A pixel on an edge takes on some of its neighbour across it, and the more so the nearer the edge's next step is.
// The look-ups are unfiltered, which in software makes them four times cheaper.
constexpr const char* kSmoothingShader = R"(
uniform vec2 pixel;
in vec2 at;
vec4 Beside(vec2 shift) { return texture(picture, at + shift); }
float Brightness(vec4 color) { return color.g; }

void main() {
    vec2 right = vec2(pixel.x, 0.0), up = vec2(0.0, pixel.y);
    vec4 own = Beside(vec2(0.0)), east = Beside(right), west = Beside(-right), north = Beside(up), south = Beside(-up);
    float base = Brightness(own);
    vec4 change = vec4(Brightness(east), Brightness(west), Brightness(north), Brightness(south)) - base;
    vec4 size = abs(change);

    bool level = size.z + size.w > size.x + size.y;
    vec2 along = level ? right : up, across = level ? change.zw : change.xy, next = level ? change.xy : change.zw;
    bool first = abs(across.x) > abs(across.y);
    vec3 other = (level ? (first ? north : south) : (first ? east : west)).rgb;
    float contrast = first ? across.x : across.y;

    vec2 far = vec2(Brightness(Beside(along * 3.0)), Brightness(Beside(along * -3.0))) - base;
    vec4 crossed = clamp(vec4(next, far) * contrast / (contrast * contrast + 0.0002), 0.0, 1.0);
    float share = min(dot(crossed, vec4(0.2, 0.2, 0.18, 0.18)), 0.42);
    result = vec4(mix(own.rgb, other, share * own.a), 1.0);
})";

void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, Size2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // With 0 samples this gives ordinary storage with a single sample. All attachments of a
    // framebuffer need the same count.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

// Both programs are built in either mode. A multisampled view only needs the copy, but one without
// samples may switch between them from frame to frame as its size or the window's changes.
ViewTarget::ViewTarget(bool multisampled, Renderer::Statistics& statistics)
    : multisampled_(multisampled),
      copyProgram_(kVertexShader, kCopyShader),
      smoothingProgram_(kVertexShader, kSmoothingShader),
      fullScreen_(statistics) {}

void ViewTarget::Begin(Size2 size) {
    if (!picture_ || picture_->size != size) Resize(size);
    picture_->DrawInto();
    // Bound last, so that drawing lands in the samples and not in the picture.
    if (multisampled_) glBindFramebuffer(GL_FRAMEBUFFER, samples_);
    // Colour is not cleared, so pixels that nothing draws over keep what they held.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ViewTarget::Show(Size2 screenSize) const {
    const Size2 size = picture_->size;
    if (multisampled_) {
        // Only the drawing side is rebound. The blit reads from samples_, as Begin bound it, so no
        // other framebuffer may be left bound for reading in between. Resolving samples also needs
        // both rectangles to be the same size, so any stretching waits for the triangle.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_->framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    Bind(Unit::Picture, picture_->texture);
    // A view that is stretched to the window is soft enough as it is.
    const bool stretched = size != screenSize;
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, stretched ? GL_LINEAR : GL_NEAREST);
    }
    // A view of 1280 by 720 in a window of 1920 by 1080 is copied with linear filtering; at 1920
    // by 1080 without samples it is smoothed, with look-ups that hit single pixels.
    const Program& program = multisampled_ || stretched ? copyProgram_ : smoothingProgram_;
    program.Use();
    program.Set("pixel", 1.0f / Vec2(size));
    fullScreen_.Draw();
}

void ViewTarget::Resize(Size2 size) {
    picture_.emplace(size, GL_RGBA8);
    if (multisampled_) {
        glBindFramebuffer(GL_FRAMEBUFFER, samples_);
        Attach(GL_COLOR_ATTACHMENT0, sampleColors_, GL_RGBA8, size, kSamples);
    }
    // Attach works on whichever framebuffer is bound: samples_ after the branch above, or else the
    // one left bound once the picture is made. The depth buffer must match the colours in size and
    // sample count.
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, depth_, GL_DEPTH24_STENCIL8, size, multisampled_ ? kSamples : 0);
}

}  // namespace courier::gl
