/*
 * Walks an Ogg Vorbis file page by page without decoding any sound, and gives either its channels,
 * rate and length or the first problem met with its byte offset. For each page the sizes are
 * checked before the bytes they cover are read, then the checksum, then the page's place in the
 * stream, and last its segments are followed to find where packets begin. The serial number, the
 * latest position and whether a packet is still open carry over from one page to the next.
 */
#include "OggPages.h"

#include <array>
#include <cstring>

namespace {

constexpr std::size_t kPageHeaderBytes = 27;
// Bits of the flags byte, the sixth of a page's header.
constexpr unsigned kContinued = 1, kFirstPage = 2, kLastPage = 4;
// All bits set marks a page on which no packet ends, and which so has no position.
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
constexpr int kMostChannels = 8;
constexpr int kMostRate = 192000;
/// A longer sound is no sound of this game's; its length bounds the decoder's work.
constexpr std::uint64_t kMostSeconds = 30 * 60;

// The Ogg checksum (CRC-32, polynomial 0x04C11DB7, not reflected) carried on from `crc`.
std::uint32_t crcOf(std::span<const unsigned char> bytes, std::uint32_t crc) {
    // Built once, at the first call: entry i is the remainder of byte i after its eight shifts.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int b = 0; b < 8; ++b) {
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            }
            t[i] = r;
        }
        return t;
    }();
    for (const unsigned char byte : bytes) {
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

std::uint64_t little(std::span<const unsigned char> bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    // Starts from the last byte, the most significant: 80 BB 00 00 gives 0xBB80, which is 48000.
    // The caller sees to it that the bytes are there.
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// The identification header: "\x01vorbis", version 0, channels, rate, three bit rates, the two
// block sizes (2^6 to 2^13, the short one no longer) and the framing bit.
std::string identificationProblem(std::span<const unsigned char> packet,
                                  OggVorbisOutline& outline) {
    // The size is tested first, as the fixed offsets read below reach up to byte 29.
    if (packet.size() != 30 || std::memcmp(packet.data(), "\x01vorbis", 7) != 0 ||
        little(packet, 7, 4) != 0) {
        return "no Vorbis identification header first";
    }
    outline.channels = packet[11];
    const std::uint64_t rate = little(packet, 12, 4);
    // Both sizes are exponents of two in one byte: 0xB8 is a short block of 2^8 = 256 and a long
    // one of 2^11 = 2048.
    const int shortBlock = packet[28] & 0x0F, longBlock = packet[28] >> 4;
    if (outline.channels < 1 || outline.channels > kMostChannels || rate < 1 || rate > kMostRate ||
        shortBlock < 6 || longBlock > 13 || shortBlock > longBlock || (packet[29] & 1) == 0) {
        return "a Vorbis identification header that makes no sense";
    }
    outline.rate = static_cast<int>(rate);
    return {};
}

} // namespace

// The first bytes each of the three headers begins with: its type and "vorbis".
constexpr std::array<const char*, 3> kHeaderStarts = {"\x01vorbis", "\x03vorbis", "\x05vorbis"};

OggCheck checkOggVorbis(std::span<const unsigned char> file) {
    OggCheck check;
    const auto refuse = [&](const std::string& problem, std::size_t at) {
        check.problem = problem + " at byte " + std::to_string(at);
        return check;
    };
    if (file.empty()) {
        return refuse("no Ogg page", 0);
    }
    OggVorbisOutline outline;
    std::uint64_t serial = 0, granule = 0;
    std::size_t packets = 0; // begun so far
    bool inPacket = false, ended = false;
    for (std::uint64_t sequence = 0, at = 0; at < file.size(); ++sequence) {
        if (ended) {
            return refuse("bytes after the last page", at);
        }
        if (file.size() - at < kPageHeaderBytes || std::memcmp(&file[at], "OggS", 4) != 0 ||
            file[at + 4] != 0) {
            return refuse("no Ogg page", at);
        }
        const unsigned flags = file[at + 5];
        const std::size_t segments = file[at + 26];
        const std::size_t lacing = at + kPageHeaderBytes;
        // The segment table must lie within the file before its entries are added up.
        if (file.size() - lacing < segments) {
            return refuse("a page cut short", at);
        }
        std::size_t body = 0;
        for (std::size_t s = 0; s < segments; ++s) {
            body += file[lacing + s];
        }
        const std::size_t length = kPageHeaderBytes + segments + body;
        if (file.size() - at < length) {
            return refuse("a page cut short", at);
        }
        std::array<unsigned char, kPageHeaderBytes> header{};
        std::memcpy(header.data(), &file[at], kPageHeaderBytes);
        std::memset(&header[22], 0, 4); // the checksum is taken with its own field zero
        // The checksum runs on from the zeroed header copy into the segment table and the body, as
        // if they were one block.
        const std::uint32_t crc =
            crcOf(file.subspan(lacing, length - kPageHeaderBytes), crcOf(header, 0));
        if (crc != little(file, at + 22, 4)) {
            return refuse("a page whose checksum is wrong", at);
        }
        if (sequence == 0) {
            serial = little(file, at + 14, 4);
        }
        const bool first = sequence == 0;
        // Pages count up from 0, the first-page flag stands on page 0 alone, and the continued
        // flag must agree with whether the page before left a packet open.
        if (little(file, at + 14, 4) != serial || little(file, at + 18, 4) != sequence ||
            ((flags & kFirstPage) != 0) != first || ((flags & kContinued) != 0) != inPacket) {
            return refuse("a page out of its stream's order", at);
        }
        if (first && (segments != 1 || file[lacing] != 30)) {
            return refuse("no Vorbis identification header first", at);
        }
        const std::uint64_t pageGranule = little(file, at + 6, 8);
        if (pageGranule != kNoGranule) {
            if (pageGranule < granule) {
                return refuse("a page whose position goes back", at);
            }
            granule = pageGranule;
        }
        std::size_t data = lacing + segments;
        for (std::size_t s = 0; s < segments; data += file[lacing + s], ++s) {
            const std::size_t size = file[lacing + s];
            // Only the segment that begins a packet is compared, and only for the first three
            // packets; the size test keeps the comparison within the segment.
            if (!inPacket && packets < kHeaderStarts.size()) {
                if (size < 7 || std::memcmp(&file[data], kHeaderStarts[packets], 7) != 0) {
                    return refuse("no Vorbis header where one belongs", at);
                }
                if (packets == 0) {
                    if (const auto problem =
                            identificationProblem(file.subspan(data, size), outline);
                        !problem.empty()) {
                        return refuse(problem, at);
                    }
                }
            }
            packets += inPacket ? 0 : 1;
            // A segment of 255 bytes says that its packet goes on, into the next page if need be;
            // a shorter one ends it. A packet of 600 bytes is 255, 255, 90, and one of 510 is 255,
            // 255, 0.
            inPacket = size == 255;
        }
        ended = (flags & kLastPage) != 0;
        at += length;
    }
    if (!ended || packets < kHeaderStarts.size()) {
        return refuse("no last page", file.size());
    }
    // Multiplying the limit avoids a division: at 48000 Hz it is 1800 * 48000 = 86400000 samples.
    // The rate is set by now, as three packets were begun and the first of them was the
    // identification header.
    if (granule > kMostSeconds * static_cast<std::uint64_t>(outline.rate)) {
        return refuse("a stream longer than " + std::to_string(kMostSeconds) + " s", file.size());
    }
    outline.length = granule;
    // The outline is attached only here, so a refused file gives a problem and no outline.
    check.outline = outline;
    return check;
}
