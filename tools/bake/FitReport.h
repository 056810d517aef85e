#pragma once

#include "TargetPoints.h"

#include <ostream>

namespace bake {

/// Prints the fitted frame, each fixed coordinate's residual, and for every area whether its
/// point lies inside its shape (or on its line, at its summit) and how far off it is if not.
void printFitReport(std::ostream& out, const TargetFit& fit, const ModeShapes& millerShapes);

} // namespace bake
