#pragma once

#include <nlohmann/json.hpp>

namespace engine {

/// A parsed object description (scene object or template root), as in docs/assets.md.
struct ObjectTemplate {
    nlohmann::json description;
};

} // namespace engine
