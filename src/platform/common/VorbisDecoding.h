#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct stb_vorbis;

/// An Ogg Vorbis file read into memory and opened once, from which any range of samples is
/// decoded when asked for: the decoder seeks to the range by the stream's page positions
/// and decodes little more than the range itself.
class VorbisFile {
  public:
    /// nullptr, with the reason in `error`, when the file cannot be read, is no Ogg Vorbis or
    /// is damaged (checkOggVorbis), so that the decoder only ever sees sound pages.
    static std::unique_ptr<VorbisFile> open(const std::string& file, std::string& error);
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    int rate() const { return rate_; }
    /// Samples per channel in the whole stream.
    std::size_t length() const { return length_; }
    /// Samples [first, first + count) as mono floats (channels averaged); nullopt, with the
    /// reason in `error`, when the range does not lie within the stream or fails to decode.
    std::optional<std::vector<float>> samples(std::size_t first, std::size_t count,
                                              std::string& error);

  private:
    VorbisFile() = default;

    std::string name_;
    /// Enough for the decoder's tables and buffers of any sound up to eight channels.
    static constexpr std::size_t kDecoderArenaBytes = 2 << 20;

    std::vector<char> bytes_; // the decoder reads from these
    std::vector<char> arena_; // and allocates from this
    stb_vorbis* decoder_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    std::size_t length_ = 0;
};
