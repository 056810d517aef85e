#include "DesktopApp.h"

#include "AllocatorSettings.h"
#include "DeviceLanguage.h"
#include "FramebufferCopy.h"
#include "FreedMemory.h"
#include "GlDriverPreload.h"
#include "PartPacing.h"
#include "SdlAudio.h"
#include "SdlInput.h"
#include "SdlWindow.h"
#include "platform/common/LocaleLanguage.h"
#include "platform/common/UserDataDirectory.h"

#include "content/Language.h"
#include "engine/Log.h"
#include "game/script/ScriptRunner.h"
#include "render/gl/MultisampleTarget.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>

namespace {

// Until the baked font is there, a system font with the Chinese glyphs stands in.
constexpr const char* kFallbackFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// Seconds the loop waits for input at most, with no timer due; waking now and then costs
// nothing that shows.
constexpr double kLongestWait = 10;
// A wait this long or longer is the loop at rest (a board's timer wakes it once a second).
constexpr double kRestingWait = 0.25;

} // namespace

DesktopApp::DesktopApp(const DesktopOptions& options) : options_(options) {
    setUpAllocator();
    // The game reads no typed text, so X's input method needs no compose table: reading the
    // locale's (thousands of lines, a character at a time) is a good part of SDL's start. A
    // table of the player's own is kept. Set before any thread starts, as the environment
    // must be.
    SDL_setenv("XCOMPOSEFILE", "/dev/null", 0);
    engine::EngineConfig config;
    config.assetsDir = options.assetsDir;
    config.device.language = options.deviceLanguage.empty()
                                 ? preferredDeviceLanguage()
                                 : languageForNameOrTag(options.deviceLanguage);
    config.device.dataDirectory = prepareDataDirectory(options.dataDir);
    // The window's size as asked for; the first frame takes the drawable's if it differs.
    config.device.screenWidth = options.width;
    config.device.screenHeight = options.height;
    // A given density stands in for a hand-held touch screen; the window itself is on a monitor.
    config.device.viewingDistance = options.pixelsPerMm > 0 ? 1 : engine::kDeskViewingDistance;
    config.device.lockLandscape = [] {
        engine::Log::write("landscape lock: a desktop window has no orientation, nothing to lock");
    };
    // An off-screen run makes no sound: it would only start a sound server for nothing.
    if (!options.offscreen) {
        audio_ = std::make_unique<SdlAudio>();
        config.audio = audio_.get();
    }
    engine::Status loaded = engine::success();
    std::chrono::steady_clock::time_point loadedAt;
    {
        const GlDriverPreload driver;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error_ = std::string("SDL: ") + SDL_GetError();
            return;
        }
        sdlStarted_ = true;
        // The scene (its files read, parsed and set up) loads on a thread of its own while the
        // window and its GL context are made; until it is taken over, this thread touches
        // neither the engine nor the log. Not during SDL_Init: X's start switches the C locale
        // for a moment, under the feet of the parsing of numbers.
        auto loading = std::async(std::launch::async, [&, config = std::move(config)]() mutable {
            host_ = std::make_unique<game::GameHost>(std::move(config), options_.seed);
            engine::Status status = host_->loadScene();
            loadedAt = std::chrono::steady_clock::now();
            return status;
        });
        window_ = std::make_unique<SdlWindow>(options.width, options.height, options.offscreen);
        loaded = loading.get();
    }
    if (!window_->valid()) {
        error_ = "no OpenGL ES 2 window: " + window_->error();
        return;
    }
    phases_.mark(window_->software() ? "window (software GL, no multisampling)" : "window");
    if (!loaded) {
        error_ = loaded.error();
        return;
    }
    phases_.mark("scene (beside the window)", loadedAt);
    engine::Engine& engine = host_->engine();
    int width = 0, height = 0;
    drawableSize(width, height);
    engine.setScreenSize(width, height);
    engine.setScreenDensity(pixelsPerMm());

    render::RendererConfig look = AppLoop::gameLook(engine, options.assetsDir, window_->software());
    look.fallbackFontFile = kFallbackFont;
    look.fallbackFontFace = content::kLanguages.front().fontFace; // the baked font's source face
    if (look.fontFile.empty() || !std::filesystem::exists(look.fontFile)) {
        look.fontFile = look.fallbackFontFile;
        look.fontFace = look.fallbackFontFace;
    }
    engine::Log::write("font: " + look.fontFile + " face " + std::to_string(look.fontFace));
    look.copyPixels = copyFramebufferPixels;
    if (PartPacing::available()) {
        // Held by the renderer, whose GL objects go while the context is current.
        look.handOverPart = [pacing = std::make_shared<PartPacing>()] { pacing->handOver(); };
    }
    loop_ = std::make_unique<AppLoop>(engine, std::move(look), phases_);
    if (!loop_->valid()) {
        error_ = loop_->error();
        return;
    }
    input_ = std::make_unique<SdlInput>(engine);
}

DesktopApp::~DesktopApp() {
    // GL objects go while the context is current, the engine before the audio it plays to,
    // the window before the audio, whose closing may take a while.
    loop_.reset();
    host_.reset();
    window_.reset();
    audio_.reset();
    if (sdlStarted_) {
        SDL_Quit();
    }
}

void DesktopApp::drawableSize(int& width, int& height) {
    window_->drawableSize(width, height);
}

float DesktopApp::pixelsPerMm() {
    // A display that does not tell its density is taken as a desktop monitor's 96 dpi.
    constexpr float kUnknownDisplay = 96 / 25.4f;
    if (options_.pixelsPerMm > 0) {
        return options_.pixelsPerMm;
    }
    const float told = window_->pixelsPerMm();
    return told > 0 ? told : kUnknownDisplay;
}

double DesktopApp::frameTime() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void DesktopApp::show() {
    window_->present();
}

bool DesktopApp::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        return false;
    }
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_SHOWN ||
                                          event.window.event == SDL_WINDOWEVENT_RESTORED)) {
        // What was on the window may be gone, or drawn at the old size.
        loop_->redraw();
        return true;
    }
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
            window_->toggleFullscreen();
            return true;
        }
    }
    input_->handle(event, window_->pixelScale(), host_->engine().device().screenWidth,
                   host_->engine().device().screenHeight);
    return true;
}

bool DesktopApp::takeEvents(double waitSeconds) {
    SDL_Event event;
    bool any = false;
    if (waitSeconds > 0) {
        // Whole milliseconds, rounded up: woken early, the loop would only wait again.
        const double ms = std::ceil(std::min(waitSeconds, kLongestWait) * 1000);
        any = SDL_WaitEventTimeout(&event, static_cast<int>(ms)) != 0;
    } else {
        any = SDL_PollEvent(&event) != 0;
    }
    for (; any; any = SDL_PollEvent(&event) != 0) {
        if (!handle(event)) {
            return false;
        }
    }
    return true;
}

void DesktopApp::run() {
    const double started = frameTime();
    const double refresh = window_->refreshInterval();
    int frame = 0;
    long drawnAtRest = -1;
    for (; options_.frames == 0 || frame < options_.frames; ++frame) {
        // Never faster than the screen shows frames, whether or not the swap waits for it.
        double wait = loop_->secondsToWait();
        if (const std::optional<double> last = loop_->lastFrameTime()) {
            wait = std::max(wait, refresh - (frameTime() - *last));
        }
        if (options_.seconds > 0) {
            wait = std::min(wait, std::max(0.0, options_.seconds - (frameTime() - started)));
        }
        if (wait >= kRestingWait && loop_->framesDrawn() != drawnAtRest) {
            rest();
            drawnAtRest = loop_->framesDrawn();
        }
        if (!takeEvents(wait)) {
            break;
        }
        loop_->frame(*this, wait);
        if (audio_) {
            // Only now: the first frame does not wait for the sound system.
            audio_->startOpening();
        }
        if (options_.seconds > 0 && frameTime() - started >= options_.seconds) {
            ++frame;
            break;
        }
    }
    char line[128];
    std::snprintf(line, sizeof line, "frames: %ld drawn, %d stepped in %.2f s",
                  loop_->framesDrawn(), frame, frameTime() - started);
    engine::Log::write(line);
}

void DesktopApp::rest() {
    // Come to rest after drawing: what the next change needs is made again then, and what
    // the frames freed goes back to the system.
    loop_->rest();
    returnFreedMemory();
}

RgbImage DesktopApp::renderImage() {
    loop_->syncScreen(*this);
    const int w = host_->engine().device().screenWidth, h = host_->engine().device().screenHeight;
    // The default framebuffer reads back without its samples resolved on Mesa: draw into a
    // multisampled target of our own and resolve it.
    // The same smoothing as the window's, so that a screenshot shows what the player sees.
    render::MultisampleTarget target(w, h, window_->software() ? 0 : SdlWindow::kSamples);
    RgbImage image;
    if (!target.valid()) {
        engine::Log::write("screenshot: " + target.error());
        return image;
    }
    target.bind();
    drawFrame();
    image.width = w;
    image.height = h;
    image.pixels = target.readRgb();
    return image;
}
