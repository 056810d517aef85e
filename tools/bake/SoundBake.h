#pragma once

#include "AssetFolder.h"

#include "content/Language.h"

#include <string_view>

namespace bake {

/// The espeak-ng voice that speaks the area names: the language table's, for Chinese.
inline std::string_view nameVoice() {
    return content::languageInfo(content::Language::Chinese).speechVoice;
}

/// Synthesises "switch", "3OK" and "3hakusyu" (with sox and the baker's applause), speaks
/// every area's Chinese name with espeak-ng's Mandarin voice and checks its transcription,
/// trims leading silence (and a name's trailing silence), normalises and encodes Ogg Vorbis
/// mono: effects at 22050 Hz, names at 16000 Hz. Mode 1's names and "ci" share mode 0's files.
void bakeSounds(AssetFolder& assets);

} // namespace bake
