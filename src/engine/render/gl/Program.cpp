/*
 * Builds a shader program from two bodies, each put behind the shared library, and ties the
 * library's textures to their units once, at the start. Uniforms are looked up by name; GL ignores
 * those that a program lacks, so every program can be set up alike.
 */
#include "engine/render/gl/Program.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/gl/ShaderLibrary.h"

namespace courier::gl {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version must be the first line, and the defines precede the library so that they can
    // affect it too.
    const std::string source = fmt::format("#version 300 es\n{}\n{}{}", defines, ShaderLibrary(stage), body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : id_(glCreateProgram()) {
    AttachShader(id_, GL_VERTEX_SHADER, defines, vertex);
    AttachShader(id_, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    // A shader that failed to compile makes linking fail as well, so this one check covers both.
    if (!linked) {
        char reason[256] = "";
        glGetProgramInfoLog(id_, sizeof reason, nullptr, reason);
        // The destructor does not run when the constructor throws.
        glDeleteProgram(id_);
        const std::string_view lines = reason;
        throw std::runtime_error(fmt::format("The graphics driver refused a shader ({}): update the driver.",
                                             lines.substr(0, lines.find('\n'))));
    }
    // glUniform1i acts on the program in use.
    Use();
    glUniform1i(Find("picture"), GLint(Unit::Picture));
    glUniform1i(Find("heights"), GLint(Unit::Heights));
    glUniform1i(Find("groundShade"), GLint(Unit::GroundShade));
}

void Program::Use(const View& view) const {
    Use();
    Set("eye", view.eye);
    Set("toClip", view.toClip);
}

}  // namespace courier::gl
