#pragma once

#include "Geometry.h"

#include <optional>
#include <span>
#include <string_view>

namespace bake {

/// Where an area's shape comes from.
enum class AreaSource {
    Country, ///< countries_50m by adm0_a3 code
    Marine,  ///< marine_polys_50m by name
    Lake,    ///< lakes_50m by name
    Region,  ///< regions_polys_50m by name, else regions_polys_10m_extra
    Water,   ///< the `within` ring's water: less land and the marine_polys_50m features named
    River,   ///< rivers_10m_extra by name or name_en, else rivers_50m
    Peak,    ///< elevation_points_10m by name
    Outline, ///< a ring of the row's own coordinates
    Line,    ///< a line of the row's own coordinates
    Summit,  ///< the row's own single coordinate
};

/// A longitude/latitude box; parts of an area whose centre lies outside it are left out.
struct GeoBox {
    double west, south, east, north;
};

/// One area of one mode: which Natural Earth features make it, or its own coordinates.
/// Mode 1 has no rows: its areas are mode 0's (content::baseArea).
struct AreaRow {
    int mode;
    int index;
    AreaSource source;
    std::string_view features;          ///< names or codes, separated by '|'
    std::span<const Point> coordinates; ///< degrees (longitude, latitude)
    std::string_view flag;              ///< ISO 3166 alpha-2 code, countries only
    std::optional<GeoBox> keep;         ///< leave out parts outside this box
    /// Degrees: the region's usual bounds, to which its features are cut.
    std::span<const Point> within = {};
    /// Degrees: a neighbouring area's outline, left out so that the two do not overlap.
    std::span<const Point> without = {};
    /// The real region's area in km² where its shape is built here, which the bake checks.
    double knownArea = 0;
    /// Countries: small far-off parts a player knows as the country's own (Hawaii, the
    /// Azores), kept where their centre lies in one of these boxes.
    std::span<const GeoBox> outlying = {};
};

/// Every row, modes 0 and 2 to 7, in mode and index order.
std::span<const AreaRow> areaRows();

/// The row of an area (mode 1 resolves to mode 0).
const AreaRow& areaRow(int mode, int index);

} // namespace bake
