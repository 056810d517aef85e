// gl_floor: the least a start costs on this machine's GL stack, to read the game's start-up
// figures against: an SDL window with an OpenGL ES 2 context, as the game asks for on a
// software rasteriser, cleared and presented once. Logs a "start-up:" line as the game does.
// With --draw it then draws one textured, blended quad for 60 frames: the least memory any
// program that draws with a shader holds on this stack, to read the game's peaks against.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <cstring>
#include <iostream>

namespace {

GLuint compiled(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// One quad over the window, from a small texture, blended as the game's pictures are.
void drawQuadFrames(SDL_Window* window, int frames) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compiled(GL_VERTEX_SHADER, "attribute vec2 a_position;"
                                                       "varying vec2 v_uv;"
                                                       "void main() { v_uv = a_position;"
                                                       " gl_Position = vec4(a_position, 0, 1); }"));
    glAttachShader(program, compiled(GL_FRAGMENT_SHADER,
                                     "precision mediump float; varying vec2 v_uv;"
                                     "uniform sampler2D u_texture;"
                                     "void main() { gl_FragColor = texture2D(u_texture, v_uv); }"));
    glBindAttribLocation(program, 0, "a_position");
    glLinkProgram(program);
    glUseProgram(program);
    static unsigned char texels[64 * 64 * 4];
    for (std::size_t i = 0; i < sizeof texels; ++i) {
        texels[i] = static_cast<unsigned char>(i);
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    static const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (int frame = 0; frame < frames; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
    }
    glFinish();
}

} // namespace

int main(int argc, char** argv) {
    const bool draw = argc > 1 && std::strcmp(argv[1], "--draw") == 0;
    const auto started = std::chrono::steady_clock::now();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "gl_floor: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("gl_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::cerr << "gl_floor: " << SDL_GetError() << "\n";
        return 1;
    }
    glClearColor(0.64f, 0.79f, 0.89f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    std::cout << "start-up: first frame " << ms.count() << " ms" << std::endl;
    if (draw) {
        drawQuadFrames(window, 60);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
