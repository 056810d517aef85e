#pragma once

#include "engine/Vec.h"

#include <optional>
#include <string>

namespace game {

/// What tools (the script runner, tests, benchmarks) may ask of the game.
class GameProbe {
  public:
    virtual ~GameProbe() = default;
    /// Puts the game's program-wide state back to its program-start values.
    virtual void reset() = 0;
    /// A snapshot of the game's state as one JSON object.
    virtual std::string stateJson() = 0;
    /// The area catalogue of the current language as one JSON object.
    virtual std::string catalogueJson() = 0;
    /// The world position of the piece the player must place next, if any.
    virtual std::optional<engine::Vec3> candidatePosition() = 0;
    /// Where that piece snaps at the current zoom and pan.
    virtual std::optional<engine::Vec3> candidateTarget() = 0;
    /// Moves the calendar the game's spaced schedule reads by whole days.
    virtual void moveDays(int days) = 0;
    /// How many pieces of the current game are placed.
    virtual int placedCount() = 0;
    /// Whether the game lets a dragged thing be put at this world point.
    virtual bool placeable(engine::Vec3 point) = 0;
};

} // namespace game
