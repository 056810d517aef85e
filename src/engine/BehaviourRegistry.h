#pragma once

#include "engine/Behaviour.h"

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

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

} // namespace engine
