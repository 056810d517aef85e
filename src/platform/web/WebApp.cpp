#include "WebApp.h"

#include "BrowserLanguage.h"
#include "WebAssetPacks.h"
#include "WebAudioOutput.h"
#include "WebCanvas.h"
#include "WebInput.h"

#include "engine/Log.h"

#include <cmath>

// In WebApp.js.
extern "C" void webAskForLandscape();
extern "C" int webPointerIsCoarse();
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
    // A browser tells no physical size: a CSS pixel is taken as what it is on the devices
    // of the pointer's kind. Under a finger, phones run 150 to 160 CSS pixels an inch and
    // tablets about 132 (an iPad's 1024 x 768 on 9.7 inches) to 150: 140 keeps a tablet's
    // controls within 12 mm, and only the largest phones' (6.9 inches) smaller, by 2%.
    // Under a mouse, the CSS 96.
    cssPixelsPerMm_ = (webPointerIsCoarse() ? 140 : 96) / 25.4;
    engine::EngineConfig config;
    config.assetsDir = assetsDir;
    config.device.language = browserLanguage();
    config.device.dataDirectory = dataDir;
    canvas_->syncSize(config.device.screenWidth, config.device.screenHeight);
    config.device.pixelsPerMm = pixelsPerMm();
    // A page used with a mouse is on a monitor or a laptop's screen, seen from a desk.
    config.device.viewingDistance = webPointerIsCoarse() ? 1 : engine::kDeskViewingDistance;
    config.device.lockLandscape = [] { webAskForLandscape(); };
    audio_ = std::make_unique<WebAudioOutput>();
    config.audio = audio_.get();
    config.arrival = packs_.get();
    host_ = std::make_unique<game::GameHost>(std::move(config), std::nullopt);
    engine::Engine& engine = host_->engine();

    loop_ = std::make_unique<AppLoop>(
        engine, AppLoop::gameLook(engine, assetsDir, canvas_->software()), phases_);
    if (!loop_->valid()) {
        error_ = loop_->error();
        return;
    }
    input_ = std::make_unique<WebInput>(
        engine, *canvas_, [this] { return chosenModeLoaded(); }, [this] { wake(); });
    packs_->onArrival([this] {
        prepareChosenModesAtlases();
        wake();
    });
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

void WebApp::prepareChosenModesAtlases() {
    const std::optional<int> mode = host_->chosenMode();
    if (!mode) {
        return;
    }
    for (const std::string& file : engine().resources().atlasFiles()) {
        if (packs_->neededBy(file, *mode) && packs_->arrived(file)) {
            loop_->prepareAtlas(file);
        }
    }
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
    loop_.reset();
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
    app.loop_->redraw();
    app.wake();
    return EM_FALSE;
}

void WebApp::frame(double nowMs) {
    if (timeout_ != 0) {
        emscripten_clear_timeout(timeout_);
        timeout_ = 0;
    }
    frameMs_ = nowMs;
    loop_->frame(*this, lastWait_);
    scheduleNext();
}

void WebApp::drawableSize(int& width, int& height) {
    canvas_->syncSize(width, height);
}

float WebApp::pixelsPerMm() {
    // The ratio follows the browser's zoom and the display the window is on.
    return static_cast<float>(cssPixelsPerMm_ * canvas_->pixelRatio());
}

void WebApp::beforeStep() {
    if (input_->holding() && chosenModeLoaded()) {
        input_->release();
    }
}

void WebApp::show() {
    webTellPageFrameDrawn();
}

void WebApp::scheduleNext() {
    // Held-back input waits for the chosen mode's assets, whose arrival wakes the game.
    lastWait_ = loop_->secondsToWait();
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
    // The logical size of one device pixel. With unit 0.5, ratio 2 and height 1440, logical (100,
    // 200) is device (200, 400) from the bottom left, and so page (100, 520) from the top left.
    const engine::Vec2 unit = host_->engine().deviceToLogical({1, 1});
    const double ratio = canvas_->pixelRatio();
    const double height = host_->engine().device().screenHeight;
    return {static_cast<float>(logical.x / unit.x / ratio),
            static_cast<float>((height - logical.y / unit.y) / ratio)};
}
