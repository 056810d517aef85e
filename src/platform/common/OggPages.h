#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// What the pages of an Ogg Vorbis file show before a decoder is let near it.
struct OggVorbisOutline {
    int channels = 0;
    int rate = 0;
    /// Samples per channel, from the last page's granule position.
    std::uint64_t length = 0;
};

/// Checks an Ogg Vorbis file page by page, as a damaged one must not reach the decoder, which
/// trusts what it reads: every page whole with its checksum right, one logical stream numbered
/// in order from its first page to its last, granule positions that never go back, and the
/// three Vorbis headers first with an identification header that makes sense. Gives the
/// outline, or the reason the file is refused.
struct OggCheck {
    std::optional<OggVorbisOutline> outline;
    std::string problem;
};
OggCheck checkOggVorbis(std::span<const unsigned char> file);
