#pragma once

#include "AssetFolder.h"

namespace bake {

/// Writes assets/CREDITS.md: where each baked asset comes from and under which licence.
void bakeCredits(const AssetFolder& assets);

} // namespace bake
