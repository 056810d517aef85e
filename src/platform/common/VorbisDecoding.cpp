/*
 * Decodes a whole Ogg Vorbis file in one go: its bytes are read into memory, decoded to
 * interleaved 16-bit samples, averaged to one channel and then resampled to the rate asked for.
 */
#include "VorbisDecoding.h"

#include "Resampling.h"

// Debian ships stb_vorbis.c as this header; included whole it is the decoder itself.
#include <stb/stb_vorbis.h>

#include "engine/FileBytes.h"

#include <cstdlib>

std::optional<std::vector<float>> decodeVorbisMono(const std::string& file, int sampleRate,
                                                   std::string& error) {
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
    // A negative frame count is the decoder's failure; samples may still be null then, which
    // std::free accepts.
    if (frames < 0 || channels < 1 || rate < 1) {
        std::free(samples);
        error = "cannot decode " + file;
        return std::nullopt;
    }
    std::vector<float> mono(static_cast<std::size_t>(frames));
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
            sum += samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        }
        // Averages the channels and scales to -1..1 in one division: stereo samples 16384 and 0
        // give 16384 / 65536 = 0.25.
        mono[f] = sum / (32768.f * static_cast<float>(channels));
    }
    // The decoder allocated this buffer with malloc and leaves freeing it to the caller.
    std::free(samples);
    return resampled(mono, rate, sampleRate);
}
