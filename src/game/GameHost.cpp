/*
 * Brings the game up in order: registry filled, state reset and random source seeded before the
 * engine is built on that registry, which outlives it.
 */
#include "game/GameHost.h"

#include "engine/Random.h"
#include "game/InstallGame.h"

namespace game {

GameHost::GameHost(engine::EngineConfig config, std::optional<std::uint64_t> seed) {
    installGame(registry_);
    probe_.reset();
    if (seed) {
        engine::Random::seed(*seed);
    }
    engine_ = std::make_unique<engine::Engine>(std::move(config), registry_);
}

engine::Status GameHost::loadScene() {
    return engine_->loadScene("scene.json");
}

} // namespace game
