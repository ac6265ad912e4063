#pragma once

#include <GLES3/gl3.h>

#include <utility>

#include "engine/core/Math.h"

/// The renderer's inner workings. Nothing outside engine/render includes these headers.
namespace courier::gl {

/// Owns one object of the graphics context.
template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
class Owned {
public:
    Owned() { Make(1, &id_); }
    Owned(Owned&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    ~Owned() { Free(1, &id_); }

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Owned<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Owned<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Owned<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Owned<glGenTextures, glDeleteTextures>;
using VertexArray = Owned<glGenVertexArrays, glDeleteVertexArrays>;

/// Each kind of texture has a unit of its own, which every shader knows it by.
enum class Unit { Picture, Heights, GroundShade };

inline void Bind(Unit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// Of the texture bound last.
inline void SetWrap(GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// A texture that is drawn into and then read, smoothly.
struct Target {
    Size2 size;
    Texture texture;
    Framebuffer framebuffer;

    Target(Size2 pixels, GLenum format, GLenum attachment = GL_COLOR_ATTACHMENT0) : size(pixels) {
        Bind(Unit::Picture, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        SetWrap(GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    }

    void DrawInto() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
    }
};

/// Switches a capability on while it lives. All are off between passes.
class Enabled {
public:
    explicit Enabled(GLenum capability) : capability_(capability) { glEnable(capability); }
    Enabled(const Enabled&) = delete;
    ~Enabled() { glDisable(capability_); }

private:
    GLenum capability_;
};

}  // namespace courier::gl
