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

using Features = std::vector<const Feature*>;
using Names = std::vector<std::string>;

// A Water row's sea: its ring less the land and the named seas.
Polygons water(const GeoData& data, const AreaRow& row) {
    const Polygon bounds = ringPolygon(row.within);
    const Box box = boundsOf(bounds);
    Polygons dry = polygonsOf(select(data.marine, "name", splitNames(row.features)));
    for (const Feature& f : data.land) {
        for (const Polygon& p : f.polygons) {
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
    std::erase_if(parts, [&](const Polygon& p) { return area(p) < kSliverShare * largest; });
    return parts;
}

// How one area source makes its shape: from the Natural Earth features the row names (then
// gathered, joined and clipped to the row's rings), or from the row alone.
struct SourceHandler {
    AreaSource source;
    ShapeKind kind;
    Features (*features)(const GeoData& data, const Names& names); // none: from the row
    AreaShape (*fromRow)(const GeoData& data, const AreaRow& row);
    bool openWater = false; // a sea's polygons are cut free of the land
    bool course = false;    // a river's lines are joined into one course
};

AreaShape shapeOfKind(ShapeKind kind) {
    AreaShape shape;
    shape.kind = kind;
    return shape;
}

const SourceHandler kSourceHandlers[] = {
    {AreaSource::Country, ShapeKind::Region,
     [](const GeoData& d, const Names& n) { return select(d.countries, "adm0_a3", n); }, nullptr},
    {AreaSource::Marine, ShapeKind::Region,
     [](const GeoData& d, const Names& n) { return select(d.marine, "name", n); }, nullptr, true},
    {AreaSource::Lake, ShapeKind::Region,
     [](const GeoData& d, const Names& n) { return select(d.lakes, "name", n); }, nullptr},
    {AreaSource::Region, ShapeKind::Region,
     [](const GeoData& d, const Names& n) {
         Features found = select(d.regions, "name", n);
         return found.empty() ? select(d.regionsExtra, "name", n) : found;
     },
     nullptr},
    {AreaSource::River, ShapeKind::Line,
     [](const GeoData& d, const Names& n) {
         Features found = riverCourses(select(d.riversExtra, "name", n));
         return found.empty() ? riverCourses(select(d.rivers, "name", n)) : found;
     },
     nullptr, false, true},
    {AreaSource::Peak, ShapeKind::Summit,
     [](const GeoData& d, const Names& n) { return select(d.summits, "name", n); }, nullptr},
    {AreaSource::Water, ShapeKind::Region, nullptr,
     [](const GeoData& d, const AreaRow& row) {
         AreaShape shape = shapeOfKind(ShapeKind::Region);
         shape.polygons = water(d, row);
         return shape;
     }},
    {AreaSource::Outline, ShapeKind::Region, nullptr,
     [](const GeoData&, const AreaRow& row) {
         AreaShape shape = shapeOfKind(ShapeKind::Region);
         shape.polygons.push_back(ringPolygon(row.coordinates));
         return shape;
     }},
    {AreaSource::Line, ShapeKind::Line, nullptr,
     [](const GeoData&, const AreaRow& row) {
         AreaShape shape = shapeOfKind(ShapeKind::Line);
         shape.lines.emplace_back(row.coordinates.begin(), row.coordinates.end());
         return shape;
     }},
    {AreaSource::Summit, ShapeKind::Summit, nullptr,
     [](const GeoData&, const AreaRow& row) {
         AreaShape shape = shapeOfKind(ShapeKind::Summit);
         shape.summit = row.coordinates.front();
         return shape;
     }},
};

const SourceHandler& handlerFor(AreaSource source) {
    for (const SourceHandler& handler : kSourceHandlers) {
        if (handler.source == source) {
            return handler;
        }
    }
    throw std::logic_error("no handler for an area source");
}

// The features' polygons, lines and summit in one shape.
void gather(AreaShape& shape, const Features& found, const SourceHandler& handler,
            const std::vector<Feature>& land) {
    for (const Feature* f : found) {
        for (const Polygon& polygon : f->polygons) {
            shape.polygons.push_back(handler.openWater ? openWater(polygon, land) : polygon);
        }
        shape.lines.insert(shape.lines.end(), f->lines.begin(), f->lines.end());
        if (!f->points.empty()) {
            shape.summit = f->points.front();
        }
    }
    if (handler.course) {
        shape.lines = joinedCourse(std::move(shape.lines), kWidestRiverGap);
    }
}

// One area is one shape: the borders between its features are dissolved, and what lies
// outside the row's `within` ring or inside its `without` ring is cut away.
void dissolveAndClip(AreaShape& shape, const AreaRow& row, std::size_t features) {
    if (features > 1 || !row.within.empty() || !row.without.empty()) {
        shape.polygons = unite(shape.polygons);
    }
    if (!row.within.empty()) {
        shape.polygons = intersect(shape.polygons, {ringPolygon(row.within)});
    }
    if (!row.without.empty()) {
        shape.polygons = subtract(shape.polygons, {ringPolygon(row.without)});
    }
}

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

AreaShape GeoData::areaShape(const AreaRow& row) const {
    const SourceHandler& handler = handlerFor(row.source);
    if (handler.fromRow) {
        return handler.fromRow(*this, row);
    }
    const Features found = handler.features(*this, splitNames(row.features));
    if (found.empty()) {
        throw std::runtime_error("no Natural Earth feature for " + std::string(row.features));
    }
    AreaShape shape = shapeOfKind(handler.kind);
    gather(shape, found, handler, land);
    dissolveAndClip(shape, row, found.size());
    return shape;
}

} // namespace bake
