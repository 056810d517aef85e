// gl_floor: the least a start costs on this machine's GL stack, to read the game's start-up
// figures against: an SDL window with an OpenGL ES 2 context, as the game asks for on a
// software rasteriser, cleared and presented once. Logs a "start-up:" line as the game does.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <iostream>

int main(int, char**) {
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
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
