/*
 * Reads a GeoJSON file into plain Feature records, so that the rest of the baker need not touch
 * JSON. loadFeatures parses the whole file, sorts each feature's properties by type and hands the
 * geometry to readGeometry, which fills the polygon, line or point list. Features keep their file
 * order.
 */
#include "GeoJson.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace bake {

namespace {

using nlohmann::json;

// Reads x and y only; a third value such as a height is ignored, and at() throws if either is
// absent.
Point toPoint(const json& xy) {
    return {xy.at(0).get<double>(), xy.at(1).get<double>()};
}

std::vector<Point> toPoints(const json& list) {
    std::vector<Point> points;
    points.reserve(list.size());
    for (const json& xy : list) {
        points.push_back(toPoint(xy));
    }
    return points;
}

/// GeoJSON repeats the first point of a ring at its end; rings here do not.
Ring toRing(const json& list) {
    Ring ring = toPoints(list);
    // The size check keeps a ring of one point from being emptied, as its front and back are the
    // same point.
    if (ring.size() > 1 && ring.front() == ring.back()) {
        ring.pop_back();
    }
    return ring;
}

// The first ring is the outer one and the rest are holes, whichever way they wind. A polygon with
// no rings throws at at(0).
Polygon toPolygon(const json& rings) {
    Polygon polygon;
    polygon.outer = toRing(rings.at(0));
    for (std::size_t i = 1; i < rings.size(); ++i) {
        polygon.holes.push_back(toRing(rings[i]));
    }
    return polygon;
}

void readGeometry(const json& geometry, Feature& feature) {
    // A feature without geometry is legal in GeoJSON; it stays in the result with its properties
    // and empty shape lists.
    if (geometry.is_null()) {
        return;
    }
    const std::string type = geometry.at("type");
    const json& c = geometry.at("coordinates");
    if (type == "Polygon") {
        feature.polygons.push_back(toPolygon(c));
    } else if (type == "MultiPolygon") {
        for (const json& p : c) {
            feature.polygons.push_back(toPolygon(p));
        }
    } else if (type == "LineString") {
        feature.lines.push_back(toPoints(c));
    } else if (type == "MultiLineString") {
        for (const json& l : c) {
            feature.lines.push_back(toPoints(l));
        }
    } else if (type == "Point") {
        feature.points.push_back(toPoint(c));
    }
}

} // namespace

// Gives an empty text both for a missing key and for one whose value was a number, as those are
// stored in a separate map.
std::string Feature::property(const std::string& key) const {
    const auto found = text.find(key);
    return found == text.end() ? std::string() : found->second;
}

std::vector<Feature> loadFeatures(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    const json collection = json::parse(in);
    std::vector<Feature> features;
    for (const json& f : collection.at("features")) {
        Feature feature;
        // Values that are neither text nor number, such as null or true, are dropped, so they
        // later look the same as missing keys.
        for (const auto& [key, value] : f.at("properties").items()) {
            if (value.is_string()) {
                feature.text[key] = value.get<std::string>();
            } else if (value.is_number()) {
                feature.numbers[key] = value.get<double>();
            }
        }
        readGeometry(f.at("geometry"), feature);
        features.push_back(std::move(feature));
    }
    return features;
}

} // namespace bake
