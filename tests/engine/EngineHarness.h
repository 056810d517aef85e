#pragma once

#include "engine/Engine.h"
#include "support/engine/TempDir.h"

#include <memory>
#include <string>
#include <vector>

/// An engine without the game: test behaviours, and a scene and templates written to a
/// temporary assets folder.
struct EngineHarness {
    TempDir assets;
    engine::BehaviourRegistry registry;
    engine::SilentAudio audio;
    std::unique_ptr<engine::Engine> engine;

    /// Events the test behaviours record, as "name:event".
    static std::vector<std::string>& events();

    EngineHarness();
    /// Starts the engine over `sceneJson` (the scene's "objects" array) and templates.
    void start(const std::string& objectsJson,
               const std::vector<std::pair<std::string, std::string>>& templates = {});
    void frames(int n);
};
