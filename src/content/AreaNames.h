#pragma once

#include "content/AreaName.h"
#include "content/Modes.h"

#include <array>
#include <span>

namespace content {

/// Area names per mode in catalogue order; mode 1's entry is empty (see kMode1FromMode0).
extern const std::array<std::span<const AreaName>, kModeCount> kAreaNames;

/// Mode 1's areas repeat these mode 0 areas, in this order.
extern const std::array<int, 25> kMode1FromMode0;

} // namespace content
