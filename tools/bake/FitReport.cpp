/*
 * Turns a finished fit into a readable report: the frame's formula, the residuals of the fixed
 * coordinates, then a verdict on each target point. Shapes arrive in Miller coordinates and points
 * in world units, so each shape is mapped through the fitted frame before the two are compared.
 * Points off their shapes are counted and printed, but do not stop the bake here.
 */
#include "FitReport.h"

#include "content/AreaCatalogue.h"

#include <cstdio>

namespace bake {

namespace {

std::string formatted(const char* format, auto... values) {
    char text[256];
    // Text beyond 255 characters is cut, including a closing newline. The values go through C
    // varargs, so strings must be passed as c_str().
    std::snprintf(text, sizeof(text), format, values...);
    return text;
}

} // namespace

void printFitReport(std::ostream& out, const TargetFit& fit, const ModeShapes& millerShapes) {
    const MapFrame& f = fit.frame;
    out << formatted("Map frame: x = %.3f + %.4f * lon', y = %.3f + %.4f * miller (degrees)\n",
                     f.offsetX, f.scaleX, f.offsetY, f.scaleY);
    out << "Fixed coordinates, distance from each to its area (world units):\n";
    double worst = 0;
    for (const AnchorResidual& r : fit.residuals) {
        worst = std::max(worst, r.distance);
        out << formatted(
            "  %d/%-3d %-2s %7.2f  %s\n", r.mode, r.index, r.axes.c_str(), r.distance,
            std::string(content::areaName(r.mode, r.index, content::Language::English)).c_str());
    }
    out << formatted("  largest residual %.2f\n", worst);
    out << "Target points against their shapes:\n";
    int outside = 0;
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        // Modes that borrow another mode's areas are skipped, so no area is reported twice.
        if (content::modeInfo(mode).areasOf != mode) {
            continue;
        }
        for (std::size_t i = 0; i < fit.points[static_cast<std::size_t>(mode)].size(); ++i) {
            const Point p = fit.points[static_cast<std::size_t>(mode)][i];
            const AreaShape world = millerShapes[static_cast<std::size_t>(mode)][i].mapped(
                [&](Point q) { return f.toWorld(q); });
            const double d = world.distanceTo(p);
            // A line or summit has no interior, so being within half a world unit counts: 0.4
            // passes, 0.5 does not. A region gets no such tolerance.
            const bool in = world.kind == ShapeKind::Region ? world.contains(p) : d < 0.5;
            outside += in ? 0 : 1;
            out << formatted("  %d/%-3zu (%6.1f, %6.1f) %-8s %s\n", mode, i, p.x, p.y,
                             in ? "inside" : formatted("off %.1f", d).c_str(),
                             std::string(content::areaName(mode, static_cast<int>(i),
                                                           content::Language::English))
                                 .c_str());
        }
    }
    out << formatted("%d points off their shapes\n", outside);
}

} // namespace bake
