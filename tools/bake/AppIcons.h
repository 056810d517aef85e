#pragma once

#include "AssetFolder.h"

namespace bake {

/// Writes icons/icon-SIZE.png, the icons the installed web app shows: the whole-world picture
/// on the map's sea, at every size a phone's home screen asks for.
void bakeAppIcons(const AssetFolder& assets, const engine::VectorPictureData& world);

} // namespace bake
