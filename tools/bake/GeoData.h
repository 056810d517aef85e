#pragma once

#include "AreaShape.h"
#include "AreaTable.h"
#include "GeoJson.h"

#include <filesystem>

namespace bake {

/// The Natural Earth layers the baker reads.
struct GeoData {
    std::vector<Feature> countries, borders, land, lakes, marine, rivers, riversExtra, regions,
        regionsExtra, summits;

    /// Loads every layer from the geodata folder.
    static GeoData load(const std::filesystem::path& folder);

    /// An area's shape in degrees, from its row; throws when a named feature is missing.
    AreaShape areaShape(const AreaRow& row) const;
};

} // namespace bake
