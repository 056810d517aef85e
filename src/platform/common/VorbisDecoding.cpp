/*
 * Turns a compressed sound held in memory into mono floats, one range at a time. Opening reads and
 * checks the bytes, then hands them with a fixed arena to the decoder. The decoder keeps pointers
 * into both buffers, so neither may be resized while it is open. Reading a range moves that one
 * decoder's position, so calls on the same object must not run at once.
 */
#include "VorbisDecoding.h"

// Debian ships stb_vorbis.c as this header; included whole it is the decoder itself.
#include <stb/stb_vorbis.h>

#include "OggPages.h"

#include "engine/FileBytes.h"

std::unique_ptr<VorbisFile> VorbisFile::open(const std::string& file, std::string& error) {
    auto bytes = engine::readFile(file);
    if (!bytes) {
        error = bytes.error();
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique. Each early return below
    // destroys the object, decoder included.
    std::unique_ptr<VorbisFile> vorbis(new VorbisFile());
    vorbis->name_ = file;
    vorbis->bytes_.assign(bytes.value().begin(), bytes.value().end());
    const auto* data = reinterpret_cast<const unsigned char*>(vorbis->bytes_.data());
    // The decoder trusts what it reads: a damaged file is refused before it gets there.
    if (const OggCheck check = checkOggVorbis({data, vorbis->bytes_.size()}); !check.outline) {
        error = file + " is damaged (" + check.problem + ")";
        return nullptr;
    }
    // All the decoder allocates comes from a bounded arena, so a file asking for more fails.
    vorbis->arena_.resize(kDecoderArenaBytes);
    const stb_vorbis_alloc arena{vorbis->arena_.data(), static_cast<int>(kDecoderArenaBytes)};
    int failure = 0;
    vorbis->decoder_ =
        stb_vorbis_open_memory(data, static_cast<int>(vorbis->bytes_.size()), &failure, &arena);
    if (!vorbis->decoder_) {
        error = "cannot decode " + file;
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis->decoder_);
    vorbis->rate_ = static_cast<int>(info.sample_rate);
    vorbis->channels_ = info.channels;
    // A length of zero still opens; samples then accepts only the empty range at 0.
    vorbis->length_ = stb_vorbis_stream_length_in_samples(vorbis->decoder_);
    if (vorbis->rate_ < 1 || vorbis->channels_ < 1) {
        error = "cannot decode " + file;
        return nullptr;
    }
    return vorbis;
}

// Runs before the members go, so the decoder closes while its bytes and arena still exist.
VorbisFile::~VorbisFile() {
    if (decoder_) {
        stb_vorbis_close(decoder_);
    }
}

std::optional<std::vector<float>> VorbisFile::samples(std::size_t first, std::size_t count,
                                                      std::string& error) {
    // Subtracting avoids the overflow of first + count: with length_ 1000 and first 900, a count
    // of 100 passes and 101 fails.
    if (first > length_ || count > length_ - first) {
        error = std::to_string(count) + " samples from " + std::to_string(first) + " of " + name_ +
                ", which has " + std::to_string(length_);
        return std::nullopt;
    }
    const auto channels = static_cast<std::size_t>(channels_);
    std::vector<short> interleaved(count * channels);
    // The size passed counts shorts over all channels, the result samples per channel: 100 stereo
    // samples pass 200 and must return 100. Fewer is a failure.
    const bool read =
        count == 0 || (stb_vorbis_seek(decoder_, static_cast<unsigned>(first)) &&
                       static_cast<std::size_t>(stb_vorbis_get_samples_short_interleaved(
                           decoder_, channels_, interleaved.data(),
                           static_cast<int>(interleaved.size()))) == count);
    if (!read) {
        error = "cannot decode " + std::to_string(count) + " samples from " +
                std::to_string(first) + " of " + name_;
        return std::nullopt;
    }
    std::vector<float> mono(count);
    for (std::size_t f = 0; f < count; ++f) {
        float sum = 0;
        for (std::size_t c = 0; c < channels; ++c) {
            sum += interleaved[f * channels + c];
        }
        // Scales to -1..1 while averaging: stereo 16384 and 0 give 16384 / 65536 = 0.25.
        mono[f] = sum / (32768.f * static_cast<float>(channels));
    }
    return mono;
}
