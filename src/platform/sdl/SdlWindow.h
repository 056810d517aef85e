#pragma once

#include <SDL.h>

#include <string>

/// The game's window with its OpenGL ES 2 context, made current. On a GPU it asks for 4x
/// multisampling and goes without when the system cannot give it; on a software rasteriser
/// it goes without.
class SdlWindow {
  public:
    static constexpr int kSamples = 4;
    /// The smallest window, in pixels: a landscape 4:3 screen, the narrowest the game's
    /// screens are laid out for.
    static constexpr int kMinimumWidth = 800;
    static constexpr int kMinimumHeight = 600;

    /// A resizable window of `width` x `height` pixels; `hidden` keeps it off the screen.
    SdlWindow(int width, int height, bool hidden);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Whether it has a window and a context; when not, `error` says why.
    bool valid() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }

    /// The drawable size in device pixels (larger than the window's on high-DPI screens).
    void drawableSize(int& width, int& height) const;
    /// The density of the display the window is on, device pixels a millimetre, as the
    /// system tells it; 0 when it does not or tells what no display has.
    float pixelsPerMm() const;
    /// Device pixels per window coordinate (mouse positions come in window coordinates).
    float pixelScale() const;
    /// Switches between a window and the whole screen.
    void toggleFullscreen();
    void present();
    /// Seconds between the screen's frames (a 60 Hz screen's when it does not say).
    double refreshInterval() const;
    /// Samples per pixel granted (0: none).
    int samples() const { return samples_; }
    /// Whether the context draws on the CPU.
    bool software() const { return software_; }
    SDL_Window* handle() const { return window_; }

  private:
    bool create(int width, int height, Uint32 flags, int samples);
    void destroy();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int samples_ = 0;
    bool software_ = false;
    bool finishEachFrame_ = false;
    std::string error_;
};
