/*
 * Starts the game in a fixed order: behaviours are registered and program-wide state is reset
 * before the engine is built, while the scene loads in a later call.
 */
#include "game/GameHost.h"

#include "core/canvas.h"
#include "engine/Random.h"
#include "game/InstallGame.h"

namespace game {

GameHost::GameHost(engine::EngineConfig config, std::optional<std::uint64_t> seed) {
    installGame(registry_);
    probe_.reset();
    if (seed) {
        engine::Random::seed(*seed);
    }
    // Replaces any interface sizing the caller put in the config.
    config.interface = kInterfaceSizing;
    engine_ = std::make_unique<engine::Engine>(std::move(config), registry_);
}

std::optional<int> GameHost::chosenMode() const {
    const userData* record = canvas::scoreObj.get();
    return record ? std::optional<int>(record->mode) : std::nullopt;
}

engine::Status GameHost::loadScene() {
    return engine_->loadScene("scene.json");
}

} // namespace game
