#pragma once

#include "AssetFolder.h"

namespace bake {

/// Subsets Noto Sans CJK SC with pyftsubset to every character of the game's strings (the
/// content sources, the scene and templates as they are now) plus printable ASCII; and again,
/// as the menu's font, to all of them but the areas' names.
void bakeFont(AssetFolder& assets, const std::filesystem::path& repoRoot);

} // namespace bake
