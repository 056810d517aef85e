/*
 * Turns rows of the area table into shapes, using the Natural Earth layers held in memory. load
 * must fill the layers first; areaShape then picks a layer by the row's source, selects features
 * by name and merges their geometry. Rows that carry their own coordinates skip the lookup, and
 * water rows are built by subtraction from a ring. Everything stays in degrees, so the areas
 * compared here are in square degrees.
 */
#include "GeoData.h"

#include "OpenWater.h"
#include "PolygonSet.h"
#include "RiverCourse.h"

#include <stdexcept>

namespace bake {

namespace {

// Splits at each bar, so "A|B" gives "A" and "B". An empty text gives no names at all, while a
// trailing bar gives a last empty name.
std::vector<std::string> splitNames(std::string_view names) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (!names.empty() && start <= names.size()) {
        // find returns npos, the largest value, when no bar is left; min turns that into the end
        // of the text. The start then lands one past the size, which ends the loop.
        const std::size_t end = std::min(names.find('|', start), names.size());
        out.emplace_back(names.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool matches(const Feature& f, const std::string& key, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (f.property(key) == name) {
            return true;
        }
    }
    return false;
}

/// Features whose `name` (or, for rivers, `name_en`) is one of the row's names.
std::vector<const Feature*> select(const std::vector<Feature>& layer, const std::string& key,
                                   const std::vector<std::string>& names) {
    std::vector<const Feature*> out;
    for (const Feature& f : layer) {
        if (matches(f, key, names) || (key == "name" && matches(f, "name_en", names))) {
            out.push_back(&f);
        }
    }
    return out;
}

/// A river's course: its own lines and the centre lines of the lakes and reservoirs it runs
/// through, which Natural Earth names after the river. Other features are left out.
std::vector<const Feature*> riverCourses(std::vector<const Feature*> features) {
    // The vector is a copy of pointers, so erasing here leaves the layer's features untouched.
    std::erase_if(features, [](const Feature* f) {
        const std::string kind = f->property("featurecla");
        return kind != "River" && kind != "Lake Centerline";
    });
    return features;
}

// Gathers the polygons side by side without dissolving the borders between them.
Polygons polygonsOf(const std::vector<const Feature*>& features) {
    Polygons out;
    for (const Feature* f : features) {
        out.insert(out.end(), f->polygons.begin(), f->polygons.end());
    }
    return out;
}

Polygon ringPolygon(std::span<const Point> ring) {
    return {Ring(ring.begin(), ring.end()), {}};
}

// The comparisons include equality, so boxes that merely touch overlap. An empty box overlaps no
// ordinary one, since its minimum is above its maximum.
bool overlaps(const Box& a, const Box& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Natural Earth leaves a river's parts apart by up to this much (degrees) where a
// distributary or a lake breaks it; wider gaps are left for the bake's checks to find.
constexpr double kWidestRiverGap = 0.5;

// Water parts smaller than this share of the largest are slivers between the ring, the coast
// and the neighbouring seas.
constexpr double kSliverShare = 0.01;

} // namespace

GeoData GeoData::load(const std::filesystem::path& folder) {
    GeoData data;
    data.countries = loadFeatures(folder / "countries_50m.geojson");
    data.borders = loadFeatures(folder / "boundary_lines_land_50m.geojson");
    data.land = loadFeatures(folder / "land_50m.geojson");
    data.lakes = loadFeatures(folder / "lakes_50m.geojson");
    data.marine = loadFeatures(folder / "marine_polys_50m.geojson");
    data.rivers = loadFeatures(folder / "rivers_50m.geojson");
    data.riversExtra = loadFeatures(folder / "rivers_10m_extra.geojson");
    data.regions = loadFeatures(folder / "regions_polys_50m.geojson");
    data.regionsExtra = loadFeatures(folder / "regions_polys_10m_extra.geojson");
    data.summits = loadFeatures(folder / "elevation_points_10m.geojson");
    return data;
}

// The selected pointers refer to elements of this object's layers, so those vectors must not
// change while a shape is being built. Only sources that look up features reach the code below the
// switch; the others return from their case.
AreaShape GeoData::areaShape(const AreaRow& row) const {
    const std::vector<std::string> names = splitNames(row.features);
    std::vector<const Feature*> found;
    AreaShape shape;
    switch (row.source) {
    case AreaSource::Country:
        found = select(countries, "adm0_a3", names);
        break;
    case AreaSource::Marine:
        found = select(marine, "name", names);
        break;
    case AreaSource::Lake:
        found = select(lakes, "name", names);
        break;
    case AreaSource::Region:
        found = select(regions, "name", names);
        // The extra regions are a fallback, used only if the 50m layer has no match. Rivers go the
        // other way round: the extra layer comes first and the 50m layer fills in.
        if (found.empty()) {
            found = select(regionsExtra, "name", names);
        }
        break;
    case AreaSource::River:
        shape.kind = ShapeKind::Line;
        found = riverCourses(select(riversExtra, "name", names));
        if (found.empty()) {
            found = riverCourses(select(rivers, "name", names));
        }
        break;
    case AreaSource::Peak:
        shape.kind = ShapeKind::Summit;
        found = select(summits, "name", names);
        break;
    case AreaSource::Water:
        // This row's names are the seas to take away, not the features to find, so it must not go
        // through the lookup and its missing-feature error.
        shape.polygons = water(row);
        return shape;
    case AreaSource::Outline:
        shape.polygons.push_back({Ring(row.coordinates.begin(), row.coordinates.end()), {}});
        return shape;
    case AreaSource::Line:
        shape.kind = ShapeKind::Line;
        shape.lines.emplace_back(row.coordinates.begin(), row.coordinates.end());
        return shape;
    case AreaSource::Summit:
        shape.kind = ShapeKind::Summit;
        // A summit row needs at least one coordinate, as front() on an empty list is undefined.
        shape.summit = row.coordinates.front();
        return shape;
    }
    // For rivers this also fires when names matched but riverCourses dropped every feature as
    // another kind.
    if (found.empty()) {
        throw std::runtime_error("no Natural Earth feature for " + std::string(row.features));
    }
    for (const Feature* f : found) {
        for (const Polygon& polygon : f->polygons) {
            // Marine polygons are passed through openWater together with the land layer; those of
            // other sources are taken as they are.
            shape.polygons.push_back(row.source == AreaSource::Marine ? openWater(polygon, land)
                                                                      : polygon);
        }
        shape.lines.insert(shape.lines.end(), f->lines.begin(), f->lines.end());
        // A shape holds one summit, so if several features have points, the last feature's first
        // point stays.
        if (!f->points.empty()) {
            shape.summit = f->points.front();
        }
    }
    if (row.source == AreaSource::River) {
        // Joining waits until the lines of all the features are collected, because a gap may lie
        // between two features.
        shape.lines = joinedCourse(std::move(shape.lines), kWidestRiverGap);
    }
    // One area is one shape: the borders between its features are dissolved.
    if (found.size() > 1 || !row.within.empty() || !row.without.empty()) {
        // A lone feature without a clipping ring skips the union and keeps its polygons as loaded.
        // The rings below clip polygons only; lines and the summit are unaffected.
        shape.polygons = unite(shape.polygons);
    }
    if (!row.within.empty()) {
        shape.polygons = intersect(shape.polygons, {ringPolygon(row.within)});
    }
    if (!row.without.empty()) {
        shape.polygons = subtract(shape.polygons, {ringPolygon(row.without)});
    }
    return shape;
}

// Starts from the row's ring and removes what is not this sea. The named seas and nearby land are
// collected in one list, so a single subtraction does it all.
std::vector<Polygon> GeoData::water(const AreaRow& row) const {
    const Polygon bounds = ringPolygon(row.within);
    const Box box = boundsOf(bounds);
    Polygons dry = polygonsOf(select(marine, "name", splitNames(row.features)));
    for (const Feature& f : land) {
        for (const Polygon& p : f.polygons) {
            // The cheap box test keeps land that cannot reach the ring out of the costly
            // subtraction.
            if (overlaps(boundsOf(p), box)) {
                dry.push_back(p);
            }
        }
    }
    Polygons parts = subtract({bounds}, dry);
    double largest = 0;
    for (const Polygon& p : parts) {
        largest = std::max(largest, area(p));
    }
    // The limit follows the largest part: if that covers 50 square degrees, parts under 0.5 go.
    // The largest itself stays, and with no parts there is nothing to erase.
    std::erase_if(parts, [&](const Polygon& p) { return area(p) < kSliverShare * largest; });
    return parts;
}

} // namespace bake
