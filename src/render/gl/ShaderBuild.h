#pragma once

#include <GLES2/gl2.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace render {

/// Compiles and links a program from GLSL ES 1.00 sources, binding each named attribute to
/// its location; 0 with `error` set when either does not compile or they do not link.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource,
                    std::initializer_list<std::pair<GLuint, const char*>> attributes,
                    std::string& error);

} // namespace render
