/*
 * Decodes UTF-8 one code point at a time: the lead byte gives the length and the top bits, each
 * continuation byte adds six more, and the value is checked before the index moves past the whole
 * sequence.
 */
#include "render/text/Utf8.h"

namespace render {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

// `at` must be less than the text's size on entry, since the lead byte is read without a check.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t cp = 0;
    char32_t least = 0; // the smallest code point that needs this length (no overlong forms)
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // The bytes C0 80 decode to 0, which is below the least value 0x80 for two bytes, so they
    // yield U+FFFD.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += static_cast<std::size_t>(length);
    return cp;
}

} // namespace render
