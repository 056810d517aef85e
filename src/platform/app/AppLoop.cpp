#include "AppLoop.h"

#include "engine/Log.h"
#include "game/GameHost.h"

#include <algorithm>

render::RendererConfig AppLoop::gameLook(engine::Engine& engine, const std::string& assetsDir,
                                         bool software) {
    render::RendererConfig look;
    look.assetsDir = assetsDir;
    look.background = game::GameHost::kSea;
    look.fontFile = engine.resources().fontFile();
    look.log = [](std::string_view line) { engine::Log::write(line); };
    look.smoothEdges = software;
    return look;
}

AppLoop::AppLoop(engine::Engine& engine, render::RendererConfig look, StartupPhases& phases)
    : engine_(engine), phases_(phases), fontFile_(look.fontFile),
      renderer_(std::make_unique<render::GlRenderer>(std::move(look))) {
    if (!renderer_->valid()) {
        error_ = "renderer: " + renderer_->error();
        return;
    }
    phases_.mark("renderer");
}

void AppLoop::syncScreen(AppBackend& backend) {
    int width = 0, height = 0;
    backend.drawableSize(width, height);
    engine_.setScreenSize(width, height);
    engine_.setScreenDensity(backend.pixelsPerMm());
}

void AppLoop::frame(AppBackend& backend, double plannedWait) {
    // A rotation, a browser toolbar or a resized window changes the drawable's size; a
    // window moved to another display or a browser's zoom, the density.
    syncScreen(backend);
    const double now = backend.frameTime();
    const double longest = std::max(kLongestFrame, plannedWait);
    const double dt = lastFrameTime_ ? std::clamp(now - *lastFrameTime_, 0.0, longest) : 0.0;
    lastFrameTime_ = now;
    backend.beforeStep();
    // A picture whose full detail arrived, or the whole font, shows from this frame on.
    if (engine_.resources().takeFinerLevels()) {
        renderer_->forgetDrawnPictures();
        pacer_.redraw();
    }
    if (std::string font = engine_.resources().fontFile(); font != fontFile_) {
        renderer_->useFont(font);
        fontFile_ = std::move(font);
        pacer_.redraw();
    }
    engine_.step(dt);
    if (drawIfChanged()) {
        backend.show();
    }
    if (frames_++ == 0) {
        phases_.mark("first frame");
        engine::Log::write(phases_.line());
    }
}

void AppLoop::drawFrame() {
    engine_.buildDrawList(drawList_);
    render();
}

void AppLoop::render() {
    // A loop that draws every frame draws the same list again and again: to the renderer that
    // is the picture standing still, as in a loop that draws only what changed.
    const bool changed = !drawn_.shows(drawList_);
    if (changed) {
        drawn_.keep(drawList_);
    }
    renderer_->draw(drawList_, engine_.device().screenWidth, engine_.device().screenHeight,
                    changed);
}

bool AppLoop::drawIfChanged() {
    engine_.buildDrawList(drawList_);
    if (!pacer_.mustDraw(drawList_)) {
        return false;
    }
    render();
    pacer_.drawn(renderer_->settled());
    return true;
}
