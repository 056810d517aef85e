#include "HeadlessApp.h"

#include "engine/Log.h"

HeadlessApp::HeadlessApp(const HeadlessOptions& options) {
    engine::prepareGame(registry_, options.seed);
    engine::EngineConfig config;
    config.assetsDir = options.assetsDir;
    config.device.language = options.deviceLanguage;
    config.device.dataDirectory = engine::Device::prepareDataDirectory(options.dataDir);
    config.device.screenWidth = options.screenWidth;
    config.device.screenHeight = options.screenHeight;
    config.device.lockLandscape = [] { engine::Log::write("landscape lock: headless, no screen"); };
    config.audio = &audio_;
    engine_ = std::make_unique<engine::Engine>(config, registry_);
    if (auto status = engine_->loadScene("scene.json"); !status) {
        loadError_ = status.error();
    }
}

HeadlessApp::~HeadlessApp() {
    engine_.reset();
}
