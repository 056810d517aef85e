#pragma once

#include <array>
#include <span>
#include <string_view>

namespace content {

/// Number of game modes; modes are numbered from 0.
inline constexpr int kModeCount = 8;

/// An area's display name in both interface languages.
struct AreaName {
    std::string_view english;
    std::string_view chinese;
};

/// Area names per mode in catalogue order; mode 1's entry is empty (see kMode1FromMode0).
extern const std::array<std::span<const AreaName>, kModeCount> kAreaNames;

/// Mode 1's areas repeat these mode 0 areas, in this order.
extern const std::array<int, 25> kMode1FromMode0;

} // namespace content
