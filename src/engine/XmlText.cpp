/*
 * Checks that bytes can stand in an XML 1.0 document and says where the first problem is. The text
 * check walks the bytes one UTF-8 sequence at a time and stops at the first that does not decode
 * or that decodes to a code point XML excludes. The document check runs that first, then searches
 * for numeric references and puts the code points they name through the same character test. Both
 * return an empty optional on success and a message on failure.
 */
#include "engine/XmlText.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

bool isXmlCharacter(std::uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

std::string characterProblem(std::uint32_t c, std::size_t offset) {
    // Wide enough for any 32-bit value: "U+", at most eight hex digits and the terminator make 11
    // bytes.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return std::string("character ") + code + " at offset " + std::to_string(offset);
}

// Decodes the UTF-8 sequence at `at`; 0 when it is not valid (overlong, surrogate, cut
// short or beyond U+10FFFF).
std::size_t decodeUtf8(std::string_view text, std::size_t at, std::uint32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    std::uint32_t least = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // `least` is the smallest code point that needs this many bytes, which is how overlong
        // forms are caught: C0 AF decodes to 0x2F, below 0x80, and is refused.
        length = 2, least = 0x80, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, least = 0x10000, c = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to `length` bytes with no bounds check of its own.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 130, then 8364, which is
        // U+20AC.
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// The code point a character reference "&#...;" at `at` names, if it is one.
std::optional<std::uint32_t> referencedCharacter(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) != "&#") {
        return std::nullopt;
    }
    std::size_t digits = at + 2;
    int base = 10;
    if (digits < text.size() && text[digits] == 'x') {
        ++digits;
        base = 16;
    }
    const auto end = text.find(';', digits);
    if (end == std::string_view::npos || end == digits) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + digits, text.data() + end, value, base);
    // Digits too many for 64 bits still leave `ptr` at the semicolon, so it is a stray character,
    // as in "&#12a;", that returns here.
    if (ptr != text.data() + end) {
        return std::nullopt; // not a reference; the parser judges it
    }
    // A number too large for 64 bits names no character either.
    return ec == std::errc() && value <= 0x10FFFF ? static_cast<std::uint32_t>(value) : 0x110000;
}

} // namespace

std::optional<std::string> findNonXmlText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t c = 0;
        const std::size_t length = decodeUtf8(text, at, c);
        if (length == 0) {
            return "invalid UTF-8 at offset " + std::to_string(at);
        }
        if (!isXmlCharacter(c)) {
            return characterProblem(c, at);
        }
        at += length;
    }
    return std::nullopt;
}

std::optional<std::string> findNonXmlDocument(std::string_view document) {
    if (auto problem = findNonXmlText(document)) {
        return problem;
    }
    for (auto at = document.find("&#"); at != std::string_view::npos;
         at = document.find("&#", at + 2)) {
        if (const auto c = referencedCharacter(document, at); c && !isXmlCharacter(*c)) {
            return "reference to " + characterProblem(*c, at);
        }
    }
    return std::nullopt;
}

} // namespace engine
