#include "VorbisDecoding.h"

// Debian ships stb_vorbis.c as this header; included whole it is the decoder itself.
#include <stb/stb_vorbis.h>

#include "engine/FileBytes.h"

#include <cstdlib>

std::optional<DecodedSound> decodeVorbisMono(const std::string& file, std::string& error) {
    // Decoded from memory: from a file, stb_vorbis reads a byte per call.
    const auto bytes = engine::readFile(file);
    if (!bytes) {
        error = bytes.error();
        return std::nullopt;
    }
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_memory(
        reinterpret_cast<const unsigned char*>(bytes.value().data()),
        static_cast<int>(bytes.value().size()), &channels, &rate, &samples);
    if (frames < 0 || channels < 1 || rate < 1) {
        std::free(samples);
        error = "cannot decode " + file;
        return std::nullopt;
    }
    DecodedSound sound{rate, std::vector<std::int16_t>(static_cast<std::size_t>(frames))};
    for (std::size_t f = 0; f < sound.samples.size(); ++f) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) {
            sum += samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        }
        sound.samples[f] = static_cast<std::int16_t>(sum / channels);
    }
    std::free(samples);
    return sound;
}
