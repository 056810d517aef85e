#pragma once

#include "platform/common/StartupPhases.h"

#include "engine/DrawnFrame.h"
#include "engine/Engine.h"
#include "engine/FramePacer.h"
#include "render/DrawList.h"
#include "render/gl/GlRenderer.h"

#include <memory>
#include <optional>
#include <string>

/// What a backend does for the shared frame loop: its screen's size, its clock, showing a
/// drawn frame.
class AppBackend {
  public:
    virtual ~AppBackend() = default;
    /// The drawable's size now, in device pixels.
    virtual void drawableSize(int& width, int& height) = 0;
    /// The screen's density now, device pixels a millimetre (0: not known).
    virtual float pixelsPerMm() = 0;
    /// Seconds on the backend's frame clock at this frame (any origin).
    virtual double frameTime() = 0;
    /// Runs after the screen is synced and before the engine steps.
    virtual void beforeStep() {}
    /// Shows the frame just drawn into the bound framebuffer.
    virtual void show() = 0;
};

/// The frame loop every windowed backend shares, all but its waiting: the GL renderer set
/// up for the game, each frame the engine's screen synced to the drawable, the engine
/// stepped by the clamped time since the last frame, the draw list drawn only when it
/// changed, and the start-up's phases logged at the first frame. The backend waits between
/// frames as long as `secondsToWait` allows, for input or its next timer.
class AppLoop {
  public:
    /// Seconds one frame plays out at most: a stall (a busy machine, a hidden tab's pause)
    /// is not played out as one long step.
    static constexpr double kLongestFrame = 0.1;

    /// The renderer's settings every backend shares: the game's sea behind everything, the
    /// engine's font, failures to the log; without multisampling (`software`), the map's
    /// edges are smoothed in a pass over the frame instead.
    static render::RendererConfig gameLook(engine::Engine& engine, const std::string& assetsDir,
                                           bool software);

    /// Makes the renderer, with the GL context current, and marks its phase in `phases`.
    AppLoop(engine::Engine& engine, render::RendererConfig look, StartupPhases& phases);
    AppLoop(const AppLoop&) = delete;
    AppLoop& operator=(const AppLoop&) = delete;

    /// Whether the renderer is there; when not, `error` says why.
    bool valid() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    /// One frame. `plannedWait` is the wait before it that the backend planned: time that
    /// passed at rest, which is played out whole and not clamped as a stall.
    void frame(AppBackend& backend, double plannedWait);
    /// Seconds the backend may wait for input before the next frame (see engine::FramePacer).
    double secondsToWait() const { return pacer_.secondsToWait(engine_); }
    /// The backend's frame clock at the last frame, if there was one.
    std::optional<double> lastFrameTime() const { return lastFrameTime_; }
    /// Has the next frame drawn whatever it shows (the surface resized or uncovered).
    void redraw() { pacer_.redraw(); }

    /// Sets the engine's screen to the drawable's size and the screen's density.
    void syncScreen(AppBackend& backend);
    /// Builds the draw list of what the camera sees and draws it into the bound framebuffer.
    void drawFrame();
    /// The same when the frame must be drawn (see engine::FramePacer); whether it was.
    bool drawIfChanged();

    /// Lets go of what only drawing needs: call when the backend waits at rest.
    void rest() { renderer_->rest(); }
    /// Reads an atlas file into its texture ahead of its first drawing (see GlRenderer).
    void prepareAtlas(const std::string& file) { renderer_->prepareAtlas(file); }
    /// Frames drawn since the start.
    long framesDrawn() const { return pacer_.framesDrawn(); }
    /// The draw list and the GPU-side cost of the last frame drawn.
    const render::DrawList& lastDrawList() const { return drawList_; }
    const render::FrameStats& lastFrame() const { return renderer_->lastFrame(); }

  private:
    /// Draws drawList_, telling the renderer whether it shows anything new.
    void render();

    engine::Engine& engine_;
    StartupPhases& phases_;
    std::string error_;
    std::string fontFile_; // what the renderer draws texts with; before it, made from its look
    std::unique_ptr<render::GlRenderer> renderer_;
    render::DrawList drawList_;
    engine::DrawnFrame drawn_; // the list the renderer last drew
    engine::FramePacer pacer_;
    std::optional<double> lastFrameTime_;
    long frames_ = 0;
};
