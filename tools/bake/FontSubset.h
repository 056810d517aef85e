#pragma once

#include "AssetFolder.h"

namespace bake {

/// Subsets Noto Sans CJK SC with pyftsubset to every character of the game's strings (the
/// content sources, the scene and templates as they are now) plus printable ASCII.
void bakeFont(AssetFolder& assets, const std::filesystem::path& repoRoot);

} // namespace bake
