#pragma once

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/Vec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One scene object's data. Reached through ObjectRef; the Scene owns it.
struct SceneObject {
    std::string name;
    std::string tag;
    bool active = true;
    ObjectId parent;
    std::vector<ObjectId> children;
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    std::vector<std::unique_ptr<Component>> components;
    std::uint64_t serial = 0; // creation order
};

} // namespace engine
