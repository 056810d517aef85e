#pragma once

#include "TargetPoints.h"

#include <string>

namespace bake {

/// The C++ source of content/AreaTargetPoints.cpp holding every point with one decimal.
std::string targetPointsSource(const ModePoints& points);

} // namespace bake
