#pragma once

#include "engine/Camera.h"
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

    /// Sets the camera from a scene file's "camera" entry (position, halfHeight), when it has
    /// one; what it leaves out keeps its value.
    static void readCamera(const nlohmann::json& scene, Camera& camera);

  private:
    static ObjectRef buildOne(Engine& engine, const nlohmann::json& description, ObjectRef parent,
                              std::string name);
    static void addComponent(Engine& engine, ObjectRef object, const nlohmann::json& component);
};

} // namespace engine
