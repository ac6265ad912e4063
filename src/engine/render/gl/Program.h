#pragma once

#include <string_view>

#include "engine/render/gl/Objects.h"
#include "engine/render/gl/View.h"

namespace courier::gl {

/// A pair of shaders. Both may use what ShaderLibrary.cpp declares.
class Program {
public:
    /// `defines` goes in front of both. Throws std::runtime_error if the driver refuses them.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = "");
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }
    /// Also sets `eye` and `toClip`.
    void Use(const View& view) const;

    // While in use.
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Vec3& value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(id_, name); }

    GLuint id_;
};

}  // namespace courier::gl
