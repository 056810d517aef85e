#pragma once

#include "AssetFolder.h"

namespace bake {

/// Rasterises every country's flag-icons SVG (4:3) with rsvg-convert into atlas/flags.png and
/// lists "m/if" for every mode of countries.
void bakeFlags(AssetFolder& assets, const std::filesystem::path& flagFolder);

} // namespace bake
