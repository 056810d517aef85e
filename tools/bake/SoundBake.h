#pragma once

#include "AssetFolder.h"

namespace bake {

/// Synthesises "switch", "3OK" and "3hakusyu" with sox, speaks every area's Chinese name
/// with espeak-ng (voice cmn), trims leading silence, normalises and encodes Ogg Vorbis mono.
/// Mode 1's names and "ci" share mode 0's files.
void bakeSounds(AssetFolder& assets);

} // namespace bake
