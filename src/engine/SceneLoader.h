#pragma once

#include "engine/ObjectRef.h"

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

/// Builds scene objects from their JSON descriptions (docs/assets.md).
class SceneLoader {
  public:
    /// Builds one description (and its children) under `parent` (none: the root); with
    /// "repeat" it builds that many copies. Returns the first object built.
    static ObjectRef build(Engine& engine, const nlohmann::json& description, ObjectRef parent);

  private:
    static ObjectRef buildOne(Engine& engine, const nlohmann::json& description, ObjectRef parent,
                              std::string name);
    static void addComponent(Engine& engine, ObjectRef object, const nlohmann::json& component);
};

} // namespace engine
