#pragma once

#include "engine/Behaviour.h"
#include "engine/GameProbe.h"

#include <functional>
#include <map>
#include <memory>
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

/// Registers the game's behaviours. Defined by the game, called by every backend.
void installGame(BehaviourRegistry& registry);

} // namespace engine
