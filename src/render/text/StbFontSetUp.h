#pragma once

#include "render/text/FontCheck.h"

struct stbtt_fontinfo;

namespace render {

/// Sets up stb_truetype's reader for a face that checkFont passed, after checking what its
/// CFF outlines point to (their indexes, dictionaries and subroutines lie within the CFF
/// table, and there is an outline per glyph), and bounds the reader to that table. False when
/// the outlines are damaged or the reader refuses the face.
bool setUpStbFont(stbtt_fontinfo& info, const unsigned char* file, const FontOutline& outline);

} // namespace render
