#include "GeoData.h"

#include "OpenWater.h"

#include <stdexcept>

namespace bake {

namespace {

std::vector<std::string> splitNames(std::string_view names) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= names.size()) {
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

/// Rivers and lakes centre lines: only the river course itself counts for a river piece.
std::vector<const Feature*> riverCourses(std::vector<const Feature*> features) {
    std::erase_if(features, [](const Feature* f) { return f->property("featurecla") != "River"; });
    return features;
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
    case AreaSource::Outline:
        shape.polygons.push_back({Ring(row.coordinates.begin(), row.coordinates.end()), {}});
        return shape;
    case AreaSource::Line:
        shape.kind = ShapeKind::Line;
        shape.lines.emplace_back(row.coordinates.begin(), row.coordinates.end());
        return shape;
    case AreaSource::Summit:
        shape.kind = ShapeKind::Summit;
        shape.summit = row.coordinates.front();
        return shape;
    }
    if (found.empty()) {
        throw std::runtime_error("no Natural Earth feature for " + std::string(row.features));
    }
    for (const Feature* f : found) {
        for (const Polygon& polygon : f->polygons) {
            shape.polygons.push_back(row.source == AreaSource::Marine ? openWater(polygon, land)
                                                                      : polygon);
        }
        shape.lines.insert(shape.lines.end(), f->lines.begin(), f->lines.end());
        if (!f->points.empty()) {
            shape.summit = f->points.front();
        }
    }
    return shape;
}

} // namespace bake
