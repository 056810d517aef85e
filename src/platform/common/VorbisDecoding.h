#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A sound file's samples, mono 16-bit at the file's own rate.
struct DecodedSound {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

/// Decodes an Ogg Vorbis file to mono (channels are averaged). nullopt, with the reason in
/// `error`, when it cannot.
std::optional<DecodedSound> decodeVorbisMono(const std::string& file, std::string& error);
