// gl_floor: the least a start costs on this machine's GL stack, to read the game's start-up
// figures against: the game's own window (src/platform/sdl/SdlWindow.cpp) with its OpenGL
// ES 2 context and the game's allocator setting, cleared and presented once. Logs a
// "start-up:" line as the game does. With --draw it then draws one textured, blended quad
// for 60 frames and keeps the window a second from its start, as the memory benchmark runs
// the game: the least memory any program that draws with a shader holds on this stack, to
// read the game's peaks against; with --draw --hold, until it is closed (SIGTERM), for a
// minute at most, so that it can be measured side by side with the game.

#include "AllocatorSettings.h"
#include "SdlWindow.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <cstring>
#include <iostream>

namespace {

// As long as the memory benchmark runs the game at the menu, so that its samples find the
// floor's plateau as they find the game's; held, till it is closed or at most this long.
constexpr auto kShownFor = std::chrono::seconds(1);
constexpr auto kHeldFor = std::chrono::seconds(60);

GLuint compiled(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// One quad over the window, from a small texture, blended as the game's pictures are.
void drawQuadFrames(SdlWindow& window, int frames) {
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
        window.present();
    }
    glFinish();
}

// Keeps the window, answering its events, until `until` or until it is closed.
void keepShown(std::chrono::steady_clock::time_point until) {
    while (std::chrono::steady_clock::now() < until) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                return;
            }
        }
        SDL_Delay(10);
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool draw = argc > 1 && std::strcmp(argv[1], "--draw") == 0;
    const bool hold = draw && argc > 2 && std::strcmp(argv[2], "--hold") == 0;
    const auto started = std::chrono::steady_clock::now();
    setUpAllocator();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "gl_floor: " << SDL_GetError() << "\n";
        return 1;
    }
    int status = 0;
    {
        SdlWindow window(1280, 720, false);
        if (window.valid()) {
            glClearColor(0.64f, 0.79f, 0.89f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            window.present();
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - started);
            std::cout << "start-up: first frame " << ms.count() << " ms" << std::endl;
            if (draw) {
                drawQuadFrames(window, 60);
                keepShown(started + (hold ? kHeldFor : kShownFor));
            }
        } else {
            std::cerr << "gl_floor: " << window.error() << "\n";
            status = 1;
        }
    }
    SDL_Quit();
    return status;
}
