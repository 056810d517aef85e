/*
 * Turns a vertex and a fragment source into a linked program, or returns 0 with the driver's log
 * in `error`. The stages are compiled in turn, stopping at the first failure, and every GL object
 * made on the way is released except a returned program, which the caller owns.
 */
#include "render/gl/ShaderBuild.h"

#include <vector>

namespace render {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so that an empty log still ends as a C string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = "shader does not compile: " + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GLuint buildProgram(const char* vertexSource, const char* fragmentSource,
                    std::initializer_list<std::pair<GLuint, const char*>> attributes,
                    std::string& error) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
    // Skipped after a vertex failure, so `error` keeps the vertex shader's message.
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!fragment) {
        // `vertex` may be 0 here, which glDeleteShader ignores.
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    for (const auto& [location, name] : attributes) {
        // Locations only take effect at a link, so they are bound before it.
        glBindAttribLocation(program, location, name);
    }
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "shader program does not link: " + infoLog(program, true);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace render
