#pragma once

#include "Geometry.h"

#include <vector>

namespace bake {

/// A river's lines joined into one course: each part that Natural Earth leaves apart (where
/// a distributary or a lake breaks it) gets a straight link from its nearest end to the rest,
/// when the gap is at most `widestGap` degrees.
std::vector<Polyline> joinedCourse(std::vector<Polyline> lines, double widestGap);

} // namespace bake
