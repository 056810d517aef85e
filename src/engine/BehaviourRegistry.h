#pragma once

#include "engine/Behaviour.h"
#include "engine/GameProbe.h"
#include "engine/Random.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Makes behaviours from the type names that the scene and templates give.
class BehaviourRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;

    template <typename T> void add(std::string name) {
        factories_[std::move(name)] = [] { return std::make_unique<T>(); };
    }
    /// A new behaviour of that type, or nullptr when the name is unknown.
    std::unique_ptr<Behaviour> create(std::string_view name) const;
    bool has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

    /// The game's probe for tools, if it gives one.
    void setProbe(std::unique_ptr<GameProbe> probe) { probe_ = std::move(probe); }
    GameProbe* probe() const { return probe_.get(); }

  private:
    std::unique_ptr<GameProbe> probe_;
    std::map<std::string, Factory, std::less<>> factories_;
};

/// Registers the game's behaviours. Defined by the game.
void installGame(BehaviourRegistry& registry);

/// What every backend does before it makes the engine: registers the game, puts the game's
/// program-wide state back to its program-start values and, when given, seeds the random
/// source. Inline, so that the game it names is resolved where the backend links it.
inline void prepareGame(BehaviourRegistry& registry, std::optional<std::uint64_t> seed) {
    installGame(registry);
    if (registry.probe()) {
        registry.probe()->reset();
    }
    if (seed) {
        Random::seed(*seed);
    }
}

} // namespace engine
