#include "SdlWindow.h"

#include <GLES2/gl2.h>

#include <string_view>

namespace {

// A rasteriser on the CPU (Mesa's llvmpipe and softpipe, SwiftShader) pays for
// multisampling on every pixel, and Mesa's compiles shader variants for it at start.
bool softwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        if (renderer.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

SdlWindow::SdlWindow(int width, int height, bool hidden) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    // Plain and hidden first, to learn the renderer; a GPU then gets a multisampled window
    // instead. Some drivers refuse a multisampled configuration outright: then it stays plain.
    const Uint32 probing = (flags & ~SDL_WINDOW_SHOWN) | SDL_WINDOW_HIDDEN;
    if (!create(width, height, probing, 0)) {
        return;
    }
    software_ = softwareRenderer();
    if (software_) {
        if (!hidden) {
            SDL_ShowWindow(window_);
        }
    } else {
        destroy();
        if (!create(width, height, flags, kSamples) && !create(width, height, flags, 0)) {
            return;
        }
    }
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples_);
    // Smaller than this, the title runs into the back button and the timer.
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    SDL_GL_SetSwapInterval(1);
    // The offscreen driver's swap waits for nothing: unthrottled, llvmpipe queues frame after
    // frame (a gigabyte within seconds). Finishing each frame bounds that.
    const char* driver = SDL_GetCurrentVideoDriver();
    finishEachFrame_ = driver && std::string_view(driver) == "offscreen";
}

SdlWindow::~SdlWindow() {
    destroy();
}

void SdlWindow::destroy() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

bool SdlWindow::create(int width, int height, Uint32 flags, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window_ = SDL_CreateWindow("Terragrid", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (window_) {
        context_ = SDL_GL_CreateContext(window_);
        if (context_) {
            return true;
        }
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    error_ = SDL_GetError();
    return false;
}

void SdlWindow::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

float SdlWindow::pixelsPerMm() const {
    // What some systems say of a display they know nothing of (a virtual one, a projector
    // without its size) lies far outside what screens have.
    constexpr float kFewestDpi = 50, kMostDpi = 1000;
    float vertical = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, nullptr, nullptr, &vertical) != 0 ||
        !(vertical >= kFewestDpi && vertical <= kMostDpi)) {
        return 0;
    }
    return vertical / 25.4f;
}

float SdlWindow::pixelScale() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    return w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.f;
}

void SdlWindow::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::present() {
    SDL_GL_SwapWindow(window_);
    if (finishEachFrame_) {
        glFinish();
    }
}

double SdlWindow::refreshInterval() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    const bool known =
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    return 1.0 / (known ? mode.refresh_rate : 60);
}
