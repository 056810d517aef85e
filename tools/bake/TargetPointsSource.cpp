#include "TargetPointsSource.h"

#include "content/Modes.h"

#include <cstdio>

namespace bake {

namespace {

std::string decimal(double v) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1ff", v);
    return text;
}

} // namespace

std::string targetPointsSource(const ModePoints& points) {
    std::string out =
        "// Target points of every area, world units with the map at its reset layout.\n"
        "// Written by the asset baker (tools/bake) from the map's projection; do not edit.\n"
        "#include \"content/AreaTargetPoints.h\"\n\n"
        "#include \"content/TableRows.h\"\n\n"
        "namespace content {\n\nnamespace {\n";
    for (std::size_t mode = 0; mode < points.size(); ++mode) {
        if (points[mode].empty()) {
            continue;
        }
        out += "\nconstexpr engine::Vec2 kMode" + std::to_string(mode) + "[] = {\n";
        for (const Point p : points[mode]) {
            out += "    {" + decimal(p.x) + ", " + decimal(p.y) + "},\n";
        }
        out += "};\n";
    }
    // One row per mode of the mode table; a mode that takes its areas from another has none.
    out += "\n} // namespace\n\n"
           "const std::array<std::span<const engine::Vec2>, kModeCount> kAreaTargetPoints =\n"
           "    exactRows<std::span<const engine::Vec2>, kModeCount>({\n";
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        const bool own = content::modeInfo(mode).areasOf == mode;
        out += own ? "        kMode" + std::to_string(mode) + ",\n"
                   : "        std::span<const engine::Vec2>{},\n";
    }
    out += "    });\n\n} // namespace content\n";
    return out;
}

} // namespace bake
