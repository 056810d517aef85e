#pragma once

#include "AssetFolder.h"

namespace bake {

/// Synthesises "switch", "3OK" and "3hakusyu" (with sox and the baker's applause), speaks
/// every area's Chinese name with espeak-ng's Mandarin voice and checks its transcription,
/// trims leading silence (and a name's trailing silence), levels each clip by its loudness
/// (the names all alike), fades its end out and encodes Ogg Vorbis mono: effects at
/// 22050 Hz, a file each; names at 16000 Hz, a file a mode (sounds/MODE/names.ogg), each name
/// listed with its range of samples. Mode 1's names and "ci" share mode 0's ranges.
void bakeSounds(AssetFolder& assets);

} // namespace bake
