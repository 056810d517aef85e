/*
 * Decides how each area of a mode is drawn. Every area starts from its mode's look, and one pass
 * then adds what depends on the area itself: a country's map colour, a river's mouth or a peak's
 * name. Summits are only collected in that pass, because their marks are moved apart as a group
 * once all of them are known.
 */
#include "PieceLooks.h"

#include "AreaTable.h"
#include "MapColours.h"
#include "SummitMarks.h"
#include "content/AreaNames.h"
#include "content/Modes.h"

#include <limits>

namespace bake {

namespace {

constexpr double kPlacedEdgeShade = 0.55;

const Feature* countryFeature(const GeoData& geo, const AreaRow& row) {
    // The first code stands for the whole area: "A|B" gives "A". Without a bar, find returns npos
    // and substr keeps the entire text.
    const std::string_view code = row.features.substr(0, row.features.find('|'));
    for (const Feature& f : geo.countries) {
        if (f.property("adm0_a3") == code) {
            return &f;
        }
    }
    return nullptr;
}

/// Every point of the coasts of land and lakes, world units.
std::vector<Point> worldCoasts(const GeoData& geo, const MapFrame& frame) {
    std::vector<Point> coast;
    for (const auto* layer : {&geo.land, &geo.lakes}) {
        for (const Feature& f : *layer) {
            for (const Polygon& polygon : f.polygons) {
                for (const Point p : polygon.outer) {
                    // In world units like the river shapes, so that mouthOf can compare distances
                    // directly.
                    coast.push_back(frame.toWorld(toMillerPlane(p)));
                }
            }
        }
    }
    return coast;
}

/// The end of the river's lines that lies nearest a coast, where it flows out.
Point mouthOf(const AreaShape& river, const std::vector<Point>& coast) {
    // Needs at least one line, and no line may be empty. Without any coast points the first line's
    // start is returned.
    Point mouth = river.lines.front().front();
    double best = std::numeric_limits<double>::infinity();
    for (const Polyline& line : river.lines) {
        // Both ends are tried, so the direction in which a line was digitised does not matter. On
        // a tie the end found first wins.
        for (const Point end : {line.front(), line.back()}) {
            for (const Point c : coast) {
                const double d = length(end - c);
                if (d < best) {
                    best = d;
                    mouth = end;
                }
            }
        }
    }
    return mouth;
}

} // namespace

std::vector<PieceLook> modeLooks(int mode, const GeoData& geo, const MapFrame& frame,
                                 const std::vector<AreaShape>& shapes,
                                 const std::vector<Point>& targets) {
    std::vector<PieceLook> looks;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        looks.push_back(modeLook(mode, static_cast<int>(i)));
    }
    // Only rivers need the coasts, to find their mouths.
    const bool rivers = modeLook(mode, 0).tapered;
    const std::vector<Point> coast = rivers ? worldCoasts(geo, frame) : std::vector<Point>{};
    std::vector<std::size_t> summits;
    std::vector<Point> summitPoints;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        PieceLook& look = looks[i];
        if (content::modeInfo(mode).countries) {
            // A country without a matching feature keeps the mode's own colours.
            if (const Feature* country = countryFeature(geo, areaRow(mode, static_cast<int>(i)))) {
                look.fill = placedFill(mapColourOf(*country));
                // Derived from the new fill, so it has to come after it.
                look.edge = shaded(look.fill, kPlacedEdgeShade);
            }
        } else if (shapes[i].kind == ShapeKind::Line && rivers) {
            // Still in world units; buildAreaPicture moves it to the target and scales it down.
            look.mouth = mouthOf(shapes[i], coast);
        } else if (shapes[i].kind == ShapeKind::Summit) {
            look.peakName = content::kAreaNames[static_cast<std::size_t>(mode)][i].english;
            summits.push_back(i);
            // Divided by the map scale, because drawSummit adds the resulting offset in picture
            // units.
            summitPoints.push_back(targets[i] * (1 / kMapScale));
        }
    }
    const std::vector<Point> offsets = summitMarkOffsets(summitPoints, kSummitMarkSpacing);
    for (std::size_t k = 0; k < summits.size(); ++k) {
        // Offsets are numbered by summit, not by area: if areas 2 and 5 are summits, offsets[1]
        // belongs to looks[5].
        looks[summits[k]].markOffset = offsets[k];
    }
    return looks;
}

} // namespace bake
