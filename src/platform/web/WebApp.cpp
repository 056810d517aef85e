#include "WebApp.h"

#include "BrowserLanguage.h"
#include "WebAssetPacks.h"
#include "WebAudioOutput.h"
#include "WebCanvas.h"
#include "WebInput.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLongestFrame = 0.1; // seconds; a hidden tab's pause is not one long step

} // namespace

// In WebApp.js.
extern "C" void webAskForLandscape();
extern "C" void webTellPageFrameDrawn();

WebApp* WebApp::running_ = nullptr;

WebApp::WebApp(const std::string& selector, const std::string& assetsDir,
               const std::string& dataDir)
    : canvas_(std::make_unique<WebCanvas>(selector)),
      packs_(std::make_unique<WebAssetPacks>(assetsDir)) {
    running_ = this;
    if (!canvas_->valid()) {
        error_ = canvas_->error();
        return;
    }
    phases_.mark(canvas_->software() ? "canvas (software WebGL, no multisampling)" : "canvas");
    engine::EngineConfig config;
    config.assetsDir = assetsDir;
    config.device.language = browserLanguage();
    config.device.dataDirectory = dataDir;
    canvas_->syncSize(config.device.screenWidth, config.device.screenHeight);
    config.device.lockLandscape = [] { webAskForLandscape(); };
    audio_ = std::make_unique<WebAudioOutput>();
    config.audio = audio_.get();
    config.arrival = packs_.get();
    host_ = std::make_unique<game::GameHost>(std::move(config), std::nullopt);
    engine::Engine& engine = host_->engine();

    render::RendererConfig look;
    look.assetsDir = assetsDir;
    look.background = game::GameHost::kSea;
    look.fontFile = engine.resources().fontFile();
    look.log = [](std::string_view line) { engine::Log::write(line); };
    // Without multisampling, the map's edges are smoothed in a pass over the frame instead.
    look.smoothEdges = canvas_->software();
    renderer_ = std::make_unique<render::GlRenderer>(look);
    if (!renderer_->valid()) {
        error_ = "renderer: " + renderer_->error();
        return;
    }
    phases_.mark("renderer");
    input_ = std::make_unique<WebInput>(
        engine, *canvas_, [this] { return chosenModeLoaded(); }, [this] { wake(); });
    packs_->onArrival([this] { wake(); });
    // A rotation, a browser toolbar or a resized window: the canvas is sized at the frame.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                   &WebApp::onResize);
    if (auto status = host_->loadScene(); !status) {
        error_ = status.error();
    }
    phases_.mark("scene");
    if (ready()) {
        packs_->fetchAll(host_->chosenMode());
    }
}

bool WebApp::chosenModeLoaded() {
    const std::optional<int> mode = host_->chosenMode();
    const bool loaded = !mode || packs_->modeReady(*mode);
    packs_->showWaitingFor(loaded ? std::nullopt : mode);
    return loaded;
}

WebApp::~WebApp() {
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    if (timeout_ != 0) {
        emscripten_clear_timeout(timeout_);
    }
    if (frameAsked_) {
        emscripten_cancel_animation_frame(frameRequest_);
    }
    // GL objects go while the context lives, the engine before the audio it plays to.
    input_.reset();
    renderer_.reset();
    host_.reset();
    packs_.reset();
    audio_.reset();
    canvas_.reset();
    running_ = nullptr;
}

void WebApp::start() {
    wake();
}

void WebApp::wake() {
    if (!frameAsked_) {
        frameAsked_ = true;
        frameRequest_ = emscripten_request_animation_frame(&WebApp::onAnimationFrame, this);
    }
}

int WebApp::onAnimationFrame(double nowMs, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    app.frameAsked_ = false;
    app.frame(nowMs);
    return EM_FALSE;
}

void WebApp::onTimeout(void* self) {
    auto& app = *static_cast<WebApp*>(self);
    app.timeout_ = 0;
    app.wake();
}

int WebApp::onResize(int, const EmscriptenUiEvent*, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    app.pacer_.redraw();
    app.wake();
    return EM_FALSE;
}

void WebApp::frame(double nowMs) {
    if (timeout_ != 0) {
        emscripten_clear_timeout(timeout_);
        timeout_ = 0;
    }
    // A rotation, a browser toolbar or a resized window changes the canvas's size.
    int width = 0, height = 0;
    canvas_->syncSize(width, height);
    host_->engine().setScreenSize(width, height);
    const engine::Device& device = host_->engine().device();
    // A wait at rest is time that passed with nothing to play out, not a stall.
    const double longest = std::max(kLongestFrame, lastWait_);
    const double dt = lastFrameMs_ ? std::clamp((nowMs - *lastFrameMs_) / 1000, 0.0, longest) : 0.0;
    lastFrameMs_ = nowMs;
    if (input_->holding() && chosenModeLoaded()) {
        input_->release();
    }
    host_->engine().step(dt);
    host_->engine().buildDrawList(drawList_);
    if (pacer_.mustDraw(drawList_)) {
        renderer_->draw(drawList_, device.screenWidth, device.screenHeight);
        pacer_.drawn(renderer_->settled());
        webTellPageFrameDrawn();
    }
    if (host_->engine().frameCount() == 1) {
        phases_.mark("first frame");
        engine::Log::write(phases_.line());
    }
    scheduleNext();
}

void WebApp::scheduleNext() {
    // Held-back input waits for the chosen mode's assets, whose arrival wakes the game.
    lastWait_ = pacer_.secondsToWait(host_->engine());
    if (lastWait_ <= 0) {
        wake();
    } else if (std::isfinite(lastWait_)) {
        timeout_ = emscripten_set_timeout(&WebApp::onTimeout, lastWait_ * 1000, this);
    }
}

engine::Vec2 WebApp::worldToPage(engine::Vec2 world) const {
    // Logical pixels scale to device pixels as the screen height does (deviceToLogical is
    // linear from the bottom-left corner), then device pixels to CSS pixels by the ratio.
    const engine::Vec2 logical = host_->engine().worldToLogical(world);
    const engine::Vec2 unit = host_->engine().deviceToLogical({1, 1});
    const double ratio = canvas_->pixelRatio();
    const double height = host_->engine().device().screenHeight;
    return {static_cast<float>(logical.x / unit.x / ratio),
            static_cast<float>((height - logical.y / unit.y) / ratio)};
}
