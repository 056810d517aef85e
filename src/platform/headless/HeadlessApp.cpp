/*
 * Builds the game host from a run's options and loads its scene at once. A failed load leaves the
 * host in place and its reason in loadError_, so callers check that first.
 */
#include "HeadlessApp.h"

#include "platform/common/UserDataDirectory.h"

#include "engine/Log.h"

HeadlessApp::HeadlessApp(const HeadlessOptions& options) {
    engine::EngineConfig config;
    config.assetsDir = options.assetsDir;
    config.device.language = options.deviceLanguage;
    config.device.dataDirectory = prepareDataDirectory(options.dataDir);
    config.device.screenWidth = options.screenWidth;
    config.device.screenHeight = options.screenHeight;
    config.device.pixelsPerMm = options.pixelsPerMm;
    config.device.lockLandscape = [] { engine::Log::write("landscape lock: headless, no screen"); };
    config.audio = &audio_;
    host_ = std::make_unique<game::GameHost>(std::move(config), options.seed);
    if (auto status = host_->loadScene(); !status) {
        loadError_ = status.error();
    }
}

HeadlessApp::~HeadlessApp() {
    // The host was given a pointer to audio_, so it goes first.
    host_.reset();
}
