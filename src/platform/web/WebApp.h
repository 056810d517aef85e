#pragma once

#include "engine/Engine.h"
#include "game/GameHost.h"
#include "platform/app/AppLoop.h"
#include "platform/common/StartupPhases.h"

#include <emscripten/html5.h>

#include <memory>
#include <string>

class WebAssetPacks;
class WebAudioOutput;
class WebCanvas;
class WebInput;

/// The game in a browser page: the engine on the page's animation-frame clock, drawn with
/// the GL ES renderer into a WebGL canvas, heard through Web Audio, played by touch and
/// mouse. One lives at a time. The assets of the modes arrive while it runs; input waits
/// while the chosen mode's have not, with the loading screen over the game.
class WebApp : private AppBackend {
  public:
    /// Builds the game on the canvas `selector` with the assets under `assetsDir`, its save
    /// file in `dataDir`.
    WebApp(const std::string& selector, const std::string& assetsDir, const std::string& dataDir);
    ~WebApp() override;
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    /// The app that runs now, or nullptr.
    static WebApp* running() { return running_; }

    /// Whether the canvas, renderer and scene are there; when not, `error` says why.
    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    /// Runs frames on the browser's animation-frame callback from now on, while something
    /// changes; at rest it asks for none until input, a timer, a resize or an asset comes.
    void start();
    /// Asks for a frame (input came, an asset arrived).
    void wake();

    /// Frames drawn since the start (those stepped are the engine's frame count).
    long framesDrawn() const { return loop_ ? loop_->framesDrawn() : 0; }

    engine::Engine& engine() { return host_->engine(); }
    game::GameProbe& probe() { return host_->probe(); }
    /// A world point as a position on the page, in CSS pixels from the top left.
    engine::Vec2 worldToPage(engine::Vec2 world) const;

  private:
    static int onAnimationFrame(double nowMs, void* self);
    static void onTimeout(void* self);
    static int onResize(int type, const EmscriptenUiEvent* event, void* self);
    void frame(double nowMs);
    void drawableSize(int& width, int& height) override;
    float pixelsPerMm() override;
    double frameTime() override { return frameMs_ / 1000; }
    /// Lets held-back input go once the chosen mode's assets are in.
    void beforeStep() override;
    void show() override;
    /// Asks for the next frame at once or after the pacer's wait.
    void scheduleNext();
    /// Whether the chosen mode's assets are in; shows the loading screen while they are not.
    bool chosenModeLoaded();
    /// Reads into textures the atlases of the chosen mode that have arrived, while the line
    /// still brings the rest: the first board then does not wait for them.
    void prepareChosenModesAtlases();

    static WebApp* running_;
    StartupPhases phases_; // first: it times the members' making too
    std::string error_;
    std::unique_ptr<WebCanvas> canvas_;
    std::unique_ptr<WebAssetPacks> packs_;
    std::unique_ptr<WebAudioOutput> audio_;
    std::unique_ptr<game::GameHost> host_;
    std::unique_ptr<AppLoop> loop_;
    std::unique_ptr<WebInput> input_;
    double cssPixelsPerMm_ = 0; // the browser does not tell it: see the constructor
    double frameMs_ = 0;        // the animation frame's time, on the page's clock
    double lastWait_ = 0;       // seconds the last frame planned to wait for the next
    bool frameAsked_ = false;   // an animation frame is requested, as frameRequest_
    long frameRequest_ = 0;
    long timeout_ = 0; // the pending timeout of a wait, 0: none
};
