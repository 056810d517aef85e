// The one translation unit that holds stb_truetype's implementation, and what checks a font's
// CFF outlines with the reader's own parts before the reader is let loose on them.
#define STB_TRUETYPE_IMPLEMENTATION
// A damaged font reaches these; the reader then clamps its reads to its buffers.
#define STBTT_assert(x) ((void)0)
#include <stb/stb_truetype.h>

#include "render/text/StbFontSetUp.h"

namespace render {

namespace {

// An INDEX at the cursor that lies whole within `b`, which it moves past.
bool indexWithin(stbtt__buf& b) {
    if (b.size - b.cursor < 2) {
        return false;
    }
    const int count = stbtt__buf_get16(&b);
    if (count == 0) {
        return true;
    }
    if (b.cursor >= b.size) {
        return false;
    }
    const int offsetSize = stbtt__buf_get8(&b);
    if (offsetSize < 1 || offsetSize > 4 ||
        b.size - b.cursor < static_cast<long long>(offsetSize) * (count + 1)) {
        return false;
    }
    stbtt__buf_skip(&b, offsetSize * count);
    const long long last = stbtt__buf_get(&b, offsetSize);
    if (last < 1 || b.size - b.cursor < last - 1) {
        return false;
    }
    stbtt__buf_skip(&b, static_cast<int>(last - 1));
    return true;
}

// An INDEX at `at` of `cff`, once it is known to lie within.
bool indexAt(stbtt__buf cff, long long at, stbtt__buf& index) {
    if (at <= 0 || at >= cff.size) {
        return false;
    }
    stbtt__buf_seek(&cff, static_cast<int>(at));
    stbtt__buf check = cff;
    if (!indexWithin(check)) {
        return false;
    }
    index = stbtt__cff_get_index(&cff);
    return true;
}

// The private dictionary a font dictionary names, and its local subroutines.
bool privateWithin(stbtt__buf cff, stbtt__buf dict) {
    stbtt_uint32 place[2] = {0, 0};
    stbtt__dict_get_ints(&dict, 18, 2, place);
    const long long size = place[0], at = place[1];
    if (size == 0 || at == 0) {
        return true;
    }
    if (at > cff.size || size > cff.size - at) {
        return false;
    }
    stbtt__buf privateDict = stbtt__buf_range(&cff, static_cast<int>(at), static_cast<int>(size));
    stbtt_uint32 subrs = 0;
    stbtt__dict_get_ints(&privateDict, 19, 1, &subrs);
    stbtt__buf index;
    return subrs == 0 || indexAt(cff, at + subrs, index);
}

bool cffWithin(const unsigned char* data, const FontOutline& outline) {
    if (outline.cffLength < 4 || outline.cffLength > 0x7FFFFFFF) {
        return false;
    }
    stbtt__buf cff = stbtt__new_buf(data, outline.cffLength);
    stbtt__buf b = cff;
    stbtt__buf_skip(&b, 2);
    stbtt__buf_seek(&b, stbtt__buf_get8(&b));
    stbtt__buf names = b;
    if (!indexWithin(names)) {
        return false;
    }
    b = names;
    stbtt__buf top = b;
    if (!indexWithin(top) || stbtt__buf_get16(&b) == 0) {
        return false;
    }
    stbtt__buf_seek(&b, b.cursor - 2);
    const stbtt__buf topIndex = stbtt__cff_get_index(&b);
    stbtt__buf topDict = stbtt__cff_index_get(topIndex, 0);
    stbtt__buf strings = b;
    if (!indexWithin(strings)) {
        return false;
    }
    stbtt__buf globals = strings;
    if (!indexWithin(globals) || !privateWithin(cff, topDict)) {
        return false;
    }
    stbtt_uint32 charStrings = 0, fontDicts = 0, selector = 0;
    stbtt__dict_get_ints(&topDict, 17, 1, &charStrings);
    stbtt__dict_get_ints(&topDict, 0x100 | 36, 1, &fontDicts);
    stbtt__dict_get_ints(&topDict, 0x100 | 37, 1, &selector);
    stbtt__buf index;
    if (fontDicts != 0) {
        if (!indexAt(cff, fontDicts, index) || selector == 0 || selector >= outline.cffLength) {
            return false;
        }
        for (int i = 0, n = stbtt__cff_index_count(&index); i < n; ++i) {
            if (!privateWithin(cff, stbtt__cff_index_get(index, i))) {
                return false;
            }
        }
    }
    return indexAt(cff, charStrings, index) && stbtt__cff_index_count(&index) >= outline.glyphCount;
}

} // namespace

bool setUpStbFont(stbtt_fontinfo& info, const unsigned char* file, const FontOutline& outline) {
    if (!cffWithin(file + outline.cffOffset, outline) ||
        !stbtt_InitFont(&info, file, static_cast<int>(outline.faceOffset))) {
        return false;
    }
    // The reader takes the CFF table to be 512 MiB long; what it reads later (a glyph's
    // subroutines, the font dictionary selector) is held to the table's real end.
    const unsigned char* end = file + outline.cffOffset + outline.cffLength;
    info.cff.size = static_cast<int>(outline.cffLength);
    if (info.fdselect.size > 0) {
        info.fdselect.size = static_cast<int>(end - info.fdselect.data);
    }
    return true;
}

} // namespace render
