#pragma once

#include "Geometry.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// One GeoJSON feature: its string and number properties and its geometry in degrees
/// (x longitude, y latitude).
struct Feature {
    std::map<std::string, std::string> text;
    std::map<std::string, double> numbers;
    std::vector<Polygon> polygons;
    std::vector<Polyline> lines;
    std::vector<Point> points;

    std::string property(const std::string& key) const;
};

/// Reads every feature of a GeoJSON FeatureCollection; throws on unreadable files.
std::vector<Feature> loadFeatures(const std::filesystem::path& file);

} // namespace bake
