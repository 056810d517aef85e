#pragma once

#include "engine/Vec.h"

namespace engine {

/// The main camera: orthographic, looking at `position` with a half-height in world units.
/// The half-width follows the screen's aspect.
struct Camera {
    Vec2 position{0, 0};
    float halfHeight = 300;
};

} // namespace engine
