/*
 * Decides from the raw bytes whether one face of a font file can go to the reader, and where its
 * outlines lie. `checkFont` finds the face, gathers its table directory into a map, then tests the
 * headers, the metrics, the character map and the kerning tables, stopping at the first problem.
 * The helpers test offsets within a table through `Table::holds` but fetch values through `Bytes`
 * at file offsets. `holds` knows only a table's length, so it relies on the directory loop having
 * shown that the table lies in the file.
 */
#include "render/text/FontCheck.h"

#include <cstring>
#include <map>

namespace render {

namespace {

// Big-endian reads of a font file, each within it: out of range, a read gives nothing.
struct Bytes {
    std::span<const unsigned char> file;

    // Subtracting after the first comparison keeps the sum from wrapping: in 100 bytes, 4 bytes
    // from 98 fail because 4 > 2.
    bool has(std::uint64_t at, std::uint64_t count) const {
        return at <= file.size() && count <= file.size() - at;
    }
    // A field past the end reads as 0, just like a stored 0, so callers test the range wherever
    // the difference matters.
    std::uint32_t u16(std::uint64_t at) const {
        return has(at, 2) ? (std::uint32_t{file[at]} << 8) | file[at + 1] : 0;
    }
    std::uint32_t u32(std::uint64_t at) const { return (u16(at) << 16) | u16(at + 2); }
};

struct Table {
    std::uint64_t offset = 0, length = 0;
    // Whether `count` bytes from `at` (an offset within the table) lie in it.
    bool holds(std::uint64_t at, std::uint64_t count) const {
        return at <= length && count <= length - at;
    }
};

// Stands for a missing table or subtable; offsets in the file have 32 bits at most, so none can
// equal it.
constexpr std::uint64_t kNone = ~std::uint64_t{0};

// The character map's subtable at `at` (an offset into `cmap`), as stbtt_FindGlyphIndex
// reads it.
std::string mapProblem(const Bytes& b, const Table& cmap, std::uint64_t at) {
    const std::uint64_t base = cmap.offset + at;
    if (!cmap.holds(at, 4)) {
        return "a character map outside its table";
    }
    const std::uint32_t format = b.u16(base);
    // Counts from the subtable's start but is bounded by the whole table's end.
    const auto within = [&](std::uint64_t count) { return cmap.holds(at, count); };
    switch (format) {
    case 0:
        return within(6) && b.u16(base + 2) >= 6 && within(b.u16(base + 2))
                   ? ""
                   : "a character map cut short";
    case 2:
        return ""; // not read
    case 6:
        // A 10-byte header, then two bytes for each entry counted at byte 8.
        return within(10) && within(10 + 2 * std::uint64_t{b.u16(base + 8)})
                   ? ""
                   : "a character map cut short";
    case 12:
    case 13:
        // The group count has 32 bits, so it is widened before the multiplication, which could
        // wrap otherwise.
        return within(16) && within(16 + 12 * std::uint64_t{b.u32(base + 12)})
                   ? ""
                   : "a character map cut short";
    case 4: {
        if (!within(14)) {
            return "a character map cut short";
        }
        // The file stores twice the segment count. Each segment takes two bytes in four arrays,
        // and 16 more bytes surround them: 3 segments need 40.
        const std::uint64_t segments = b.u16(base + 6) / 2;
        const std::uint64_t length = 16 + 8 * segments;
        // The reader's binary search trusts these three: they must be the ones the segment
        // count gives.
        std::uint64_t range = 1, selector = 0;
        // Finds the largest power of two within the segment count, and its exponent: 39 segments
        // give 32 and 5, leaving 7 for the third field. With no segments `range` stays 1, and the
        // test below stops before subtracting it.
        while (range * 2 <= segments) {
            range *= 2, ++selector;
        }
        if (segments == 0 || !within(length) || b.u16(base + 8) / 2 != range ||
            b.u16(base + 10) != selector || b.u16(base + 12) / 2 != segments - range) {
            return "a character map whose segments do not add up";
        }
        for (std::uint64_t i = 0; i < segments; ++i) {
            const std::uint64_t end = b.u16(base + 14 + 2 * i);
            const std::uint64_t start = b.u16(base + 16 + 2 * segments + 2 * i);
            const std::uint64_t rangeAt = 16 + 6 * segments + 2 * i;
            const std::uint64_t offset = b.u16(base + rangeAt);
            // A range offset counts from its own place in the array, and the segment's last code
            // reads furthest. With 2 segments, the second's offset sits at byte 30; an offset of 2
            // and codes 65 to 90 need 30 + 2 + 50 + 2 = 84 bytes. A segment with start past end
            // holds no code.
            if (offset != 0 && start <= end && !within(rangeAt + offset + 2 * (end - start) + 2)) {
                return "a character map pointing outside itself";
            }
        }
        return "";
    }
    default:
        return "a character map of unknown format " + std::to_string(format);
    }
}

// The kerning pairs of a 'kern' table, as the reader searches them.
bool kernWithin(const Bytes& b, const Table& kern) {
    // One return serves two cases: false when the header is cut short, true when it lists no
    // subtables and there is nothing to search. The next test works the same way.
    if (!kern.holds(0, 4) || b.u16(kern.offset + 2) < 1) {
        return kern.holds(0, 4);
    }
    if (!kern.holds(0, 10) || b.u16(kern.offset + 8) != 1) {
        return kern.holds(0, 10);
    }
    return kern.holds(0, 18 + 6 * std::uint64_t{b.u16(kern.offset + 10)});
}

// A coverage table, and the largest coverage index it gives.
bool coverageWithin(const Bytes& b, const Table& gpos, std::uint64_t at, std::uint64_t& most) {
    const std::uint64_t base = gpos.offset + at;
    if (!gpos.holds(at, 4)) {
        return false;
    }
    const std::uint64_t count = b.u16(base + 2);
    // Comes out as one past the largest index, so callers can loop below it: glyphs 10 to 14
    // starting at index 3 give 8.
    most = 0;
    switch (b.u16(base)) {
    case 1:
        most = count;
        return gpos.holds(at, 4 + 2 * count);
    case 2:
        if (!gpos.holds(at, 4 + 6 * count)) {
            return false;
        }
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t record = base + 4 + 6 * i;
            const std::uint64_t first = b.u16(record), last = b.u16(record + 2);
            if (first <= last) {
                most = std::max(most, b.u16(record + 4) + last - first + 1);
            }
        }
        return true;
    default:
        return true; // not read further
    }
}

// Either an array of two-byte classes after 6 bytes, or 6-byte range records after 4; another
// format is accepted without a further look.
bool classesWithin(const Bytes& b, const Table& gpos, std::uint64_t at) {
    if (!gpos.holds(at, 4)) {
        return false;
    }
    const std::uint64_t base = gpos.offset + at;
    switch (b.u16(base)) {
    case 1:
        return gpos.holds(at, 6 + 2 * std::uint64_t{b.u16(base + 4)});
    case 2:
        return gpos.holds(at, 4 + 6 * std::uint64_t{b.u16(base + 2)});
    default:
        return true;
    }
}

// The pair adjustments of a 'GPOS' table, as stb_truetype's kerning walks them.
bool gposWithin(const Bytes& b, const Table& gpos) {
    if (!gpos.holds(0, 10)) {
        return false;
    }
    if (b.u16(gpos.offset) != 1 || b.u16(gpos.offset + 2) != 0) {
        return true; // a version it does not read
    }
    const std::uint64_t list = b.u16(gpos.offset + 8);
    // The count's own two bytes are tested before the count is used to size the array; the same
    // two steps recur for the pair sets.
    if (!gpos.holds(list, 2) ||
        !gpos.holds(list, 2 + 2 * std::uint64_t{b.u16(gpos.offset + list)})) {
        return false;
    }
    for (std::uint64_t i = 0, n = b.u16(gpos.offset + list); i < n; ++i) {
        // Offsets nest: a lookup's counts from the list, a subtable's from its lookup, and
        // coverage, classes and pair sets from the subtable. Each sum is kept relative to the
        // table, as `holds` expects.
        const std::uint64_t lookup = list + b.u16(gpos.offset + list + 2 + 2 * i);
        if (!gpos.holds(lookup, 6)) {
            return false;
        }
        const std::uint64_t subtables = b.u16(gpos.offset + lookup + 4);
        if (b.u16(gpos.offset + lookup) != 2) {
            continue;
        }
        if (!gpos.holds(lookup, 6 + 2 * subtables)) {
            return false;
        }
        for (std::uint64_t s = 0; s < subtables; ++s) {
            const std::uint64_t table = lookup + b.u16(gpos.offset + lookup + 6 + 2 * s);
            const std::uint64_t t = gpos.offset + table;
            std::uint64_t covered = 0;
            // Sixteen bytes cover the fixed fields of both subtable formats, so the reads up to `t
            // + 14` below stay inside.
            if (!gpos.holds(table, 16) || !coverageWithin(b, gpos, table + b.u16(t + 2), covered)) {
                return false;
            }
            if (b.u16(t + 4) != 4 || b.u16(t + 6) != 0) {
                continue; // value formats it does not read
            }
            if (b.u16(t) == 1) {
                // The pair set's offset is read for every coverage index before its count is.
                if (!gpos.holds(table, 10 + 2 * std::max<std::uint64_t>(covered, b.u16(t + 8)))) {
                    return false;
                }
                for (std::uint64_t p = 0; p < covered; ++p) {
                    const std::uint64_t set = table + b.u16(t + 10 + 2 * p);
                    if (!gpos.holds(set, 2) ||
                        !gpos.holds(set, 2 + 4 * std::uint64_t{b.u16(gpos.offset + set)})) {
                        return false;
                    }
                }
            } else if (b.u16(t) == 2) {
                // The value matrix has two bytes for each pair of classes: 10 by 20 classes need
                // 16 + 400 bytes.
                if (!classesWithin(b, gpos, table + b.u16(t + 8)) ||
                    !classesWithin(b, gpos, table + b.u16(t + 10)) ||
                    !gpos.holds(table, 16 + 2 * std::uint64_t{b.u16(t + 12)} * b.u16(t + 14))) {
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace

// Sets either `outline` or `problem`, never both.
FontCheck checkFont(std::span<const unsigned char> file, int faceIndex) {
    FontCheck check;
    const Bytes b{file};
    const auto refuse = [&](std::string problem) {
        check.problem = std::move(problem);
        return check;
    };
    if (!b.has(0, 12)) {
        return refuse("too short for a font");
    }
    std::uint64_t face = 0;
    if (std::memcmp(file.data(), "ttcf", 4) == 0) {
        const std::uint32_t faces = b.u32(8);
        if (faceIndex < 0 || static_cast<std::uint32_t>(faceIndex) >= faces ||
            !b.has(12, 4 * std::uint64_t{faces})) {
            return refuse("no font face " + std::to_string(faceIndex));
        }
        // Any 32-bit value may come back here; the range test that opens the tag comparison
        // catches one past the end.
        face = b.u32(12 + 4 * static_cast<std::uint64_t>(faceIndex));
    } else if (faceIndex != 0) {
        return refuse("no font face " + std::to_string(faceIndex));
    }
    // The outline kinds the reader knows: TrueType's three tags and OpenType's.
    const bool font =
        b.has(face, 4) &&
        (std::memcmp(&file[face], "\0\1\0\0", 4) == 0 || std::memcmp(&file[face], "OTTO", 4) == 0 ||
         std::memcmp(&file[face], "true", 4) == 0 || std::memcmp(&file[face], "1\0\0\0", 4) == 0);
    if (!font) {
        return refuse("not a font");
    }
    const std::uint64_t tables = b.u16(face + 4);
    // Also covers the count just read, which is 0 if it lay past the end, and lets the loop below
    // index each record directly.
    if (!b.has(face, 12 + 16 * tables)) {
        return refuse("a table directory cut short");
    }
    std::map<std::string, Table> found;
    for (std::uint64_t i = 0; i < tables; ++i) {
        const std::uint64_t record = face + 12 + 16 * i;
        const std::string tag(reinterpret_cast<const char*>(&file[record]), 4);
        const Table table{b.u32(record + 8), b.u32(record + 12)};
        // Applies to every record, even for tags not used here, so one bad entry refuses the whole
        // face.
        if (!b.has(table.offset, table.length)) {
            return refuse("the table '" + tag + "' lies outside the file");
        }
        found.emplace(tag, table); // the first of a tag, as the reader finds it
    }
    const auto table = [&](const char* tag) {
        const auto it = found.find(tag);
        return it == found.end() ? Table{kNone, 0} : it->second;
    };
    // A face with TrueType outlines passes the tag comparison above and is turned away here, for
    // want of 'CFF '.
    for (const char* tag : {"cmap", "head", "hhea", "hmtx", "maxp", "CFF "}) {
        if (table(tag).offset == kNone) {
            return refuse(
                std::string("no '") + tag + "' table" +
                (std::strcmp(tag, "CFF ") == 0 ? " (only OpenType outlines are read)" : ""));
        }
    }
    const Table head = table("head"), hhea = table("hhea"), hmtx = table("hmtx"),
                maxp = table("maxp"), cmap = table("cmap");
    if (!head.holds(0, 54) || !hhea.holds(0, 36) || !maxp.holds(0, 6)) {
        return refuse("a header table cut short");
    }
    const std::uint64_t glyphs = b.u16(maxp.offset + 4);
    const std::uint64_t metrics = b.u16(hhea.offset + 34);
    if (glyphs == 0) {
        return refuse("no glyphs");
    }
    // The first `metrics` glyphs take 4 bytes each and the rest 2: 500 glyphs with 300 metrics
    // need 1200 + 400. Testing `metrics > glyphs` first keeps the subtraction from wrapping.
    if (metrics == 0 || metrics > glyphs || !hmtx.holds(0, 4 * metrics + 2 * (glyphs - metrics))) {
        return refuse("horizontal metrics that do not cover the glyphs");
    }
    const std::uint64_t maps = b.u16(cmap.offset + 2);
    if (!cmap.holds(0, 4 + 8 * maps)) {
        return refuse("a character map table cut short");
    }
    // The subtable the reader picks: the last of Unicode's and Microsoft's Unicode ones.
    std::uint64_t picked = kNone;
    // There is no early exit, because the last match must win as it does in the reader; otherwise
    // a different subtable would be checked than the one used.
    for (std::uint64_t i = 0; i < maps; ++i) {
        const std::uint64_t record = cmap.offset + 4 + 8 * i;
        const std::uint32_t platform = b.u16(record), encoding = b.u16(record + 2);
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
            picked = b.u32(record + 4);
        }
    }
    if (picked == kNone) {
        return refuse("no Unicode character map");
    }
    if (auto problem = mapProblem(b, cmap, picked); !problem.empty()) {
        return refuse(problem);
    }
    // Kerning and positioning tables are optional: a missing one passes, but a damaged one refuses
    // the face.
    if (const Table kern = table("kern"); kern.offset != kNone && !kernWithin(b, kern)) {
        return refuse("a kerning table cut short");
    }
    if (const Table gpos = table("GPOS"); gpos.offset != kNone && !gposWithin(b, gpos)) {
        return refuse("a positioning table pointing outside itself");
    }
    const Table cff = table("CFF ");
    // The casts lose nothing: the offsets and the length came from 32-bit fields, the glyph count
    // from a 16-bit one.
    check.outline =
        FontOutline{static_cast<std::uint32_t>(face), static_cast<std::uint32_t>(cff.offset),
                    static_cast<std::uint32_t>(cff.length), static_cast<int>(glyphs)};
    return check;
}

} // namespace render
