#include "TargetPointsSource.h"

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
    out += "\n} // namespace\n\n"
           "const std::array<std::span<const engine::Vec2>, kModeCount> kAreaTargetPoints = {\n"
           "    kMode0, std::span<const engine::Vec2>{}, kMode2, kMode3, kMode4, kMode5, kMode6, "
           "kMode7,\n"
           "};\n\n} // namespace content\n";
    return out;
}

} // namespace bake
