#pragma once

#include <emscripten/html5.h>

#include <string>

/// The page's full-window canvas with a WebGL 1 context on it, made current, multisampled
/// unless WebGL draws on the CPU. Its drawing buffer is kept at the canvas's CSS size times
/// the device pixel ratio, so one buffer pixel is one device pixel.
class WebCanvas {
  public:
    /// `selector` names the canvas element ("#canvas").
    explicit WebCanvas(std::string selector);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    /// Whether it has a context; when not, `error` says why.
    bool valid() const { return context_ > 0; }
    const std::string& error() const { return error_; }

    /// Resizes the drawing buffer to follow the page; gives its size in device pixels.
    void syncSize(int& width, int& height);
    /// Device pixels per CSS pixel.
    double pixelRatio() const { return emscripten_get_device_pixel_ratio(); }
    const std::string& selector() const { return selector_; }
    /// Whether WebGL draws on the CPU (and the canvas is not multisampled).
    bool software() const { return software_; }

  private:
    std::string selector_;
    bool software_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    std::string error_;
};
