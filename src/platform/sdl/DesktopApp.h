#pragma once

#include "DesktopOptions.h"
#include "RgbImage.h"
#include "platform/app/AppLoop.h"
#include "platform/common/StartupPhases.h"

#include "engine/Engine.h"
#include "game/GameHost.h"
#include "render/DrawList.h"
#include "render/gl/GlRenderer.h"

#include <SDL.h>

#include <memory>
#include <string>

class SdlAudio;
class SdlInput;
class SdlWindow;

/// The game in an SDL window: the engine on the real clock, drawn with the GL ES renderer,
/// heard through SDL audio, played with mouse, touch and keyboard. The game's program-wide
/// state starts afresh with every app.
class DesktopApp : private AppBackend {
  public:
    explicit DesktopApp(const DesktopOptions& options);
    ~DesktopApp() override;
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    /// Whether the window, renderer and scene are there; when not, `error` says why.
    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    engine::Engine& engine() { return host_->engine(); }
    game::GameProbe& probe() { return host_->probe(); }

    /// Runs frames until the window closes (or the options' frame count or seconds are
    /// reached). At rest it draws nothing and waits for input or the next timer.
    void run();
    /// Builds the draw list of what the camera sees and draws it into the bound framebuffer.
    void drawFrame() { loop_->drawFrame(); }
    /// The same when the frame must be drawn (see engine::FramePacer); whether it was.
    bool drawIfChanged() { return loop_->drawIfChanged(); }
    /// Lets go of what only drawing needs and gives freed memory back to the system, as the
    /// loop does when it comes to rest.
    void rest();
    /// Draws what the camera sees now into a multisampled off-screen image and reads it.
    RgbImage renderImage();
    /// The draw list and the GPU-side cost of the last frame drawn.
    const render::DrawList& lastDrawList() const { return loop_->lastDrawList(); }
    const render::FrameStats& lastFrame() const { return loop_->lastFrame(); }

  private:
    bool handle(const SDL_Event& event); // false: quit
    /// Handles every event there is, after waiting up to `waitSeconds` for the first one;
    /// false: quit.
    bool takeEvents(double waitSeconds);
    void drawableSize(int& width, int& height) override;
    float pixelsPerMm() override;
    double frameTime() override;
    void show() override;

    DesktopOptions options_;
    StartupPhases phases_;
    std::string error_;
    bool sdlStarted_ = false;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<game::GameHost> host_;
    std::unique_ptr<AppLoop> loop_;
    std::unique_ptr<SdlInput> input_;
};
