#pragma once

#include <string>

#include "engine/render/gl/Objects.h"

namespace courier::gl {

/// The declarations and functions that every shader of that stage starts with.
std::string ShaderLibrary(GLenum stage);

}  // namespace courier::gl
