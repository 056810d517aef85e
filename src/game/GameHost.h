#pragma once

#include "engine/BehaviourRegistry.h"
#include "engine/Engine.h"
#include "engine/Result.h"
#include "game/TerragridProbe.h"
#include "render/DrawList.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace game {

/// The start-up every backend shares: the game's behaviours installed, its program-wide state
/// put back to program start, the random source seeded when a seed is given, and the engine
/// made on the backend's device. The backend loads the scene (`loadScene`) once its own parts,
/// such as a renderer that reads the engine's resources, are ready.
class GameHost {
  public:
    /// The map's sea, for what is behind everything: a screen wider than the map runs on
    /// into open water.
    static constexpr render::Rgba kSea{164 / 255.f, 201 / 255.f, 228 / 255.f, 1};
    /// A control, 84 of the screen's 600 world units high, is 9 mm on the smallest phone the
    /// game is made for (a 6.1-inch phone, 64.6 mm high, which a screen of unknown density is
    /// taken for) and at most 11 mm elsewhere: a screen taller than 78.6 mm draws the pinned
    /// interface smaller. The largest phones (6.9 inches, about 73 mm) keep it whole.
    static constexpr float kControlHeight = 84, kMostControlMm = 11;
    static constexpr engine::InterfaceSizing kInterfaceSizing{600 / kControlHeight * kMostControlMm,
                                                              64.6f};

    GameHost(engine::EngineConfig config, std::optional<std::uint64_t> seed);
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    engine::Engine& engine() { return *engine_; }
    GameProbe& probe() { return probe_; }
    /// Loads the game's scene and sets up its behaviours.
    engine::Status loadScene();
    /// The mode the settings hold, once the save record is restored; none before.
    std::optional<int> chosenMode() const;

  private:
    engine::BehaviourRegistry registry_;
    TerragridProbe probe_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace game
