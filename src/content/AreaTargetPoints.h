#pragma once

#include "content/AreaNames.h"
#include "engine/Vec.h"

namespace content {

/// Target points per mode in catalogue order, world units with the map at its reset layout;
/// mode 1's entry is empty (it takes mode 0's points).
extern const std::array<std::span<const engine::Vec2>, kModeCount> kAreaTargetPoints;

} // namespace content
