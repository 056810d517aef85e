#pragma once

#include "VorbisDecoding.h"

#include "engine/Picture.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Where a clip's samples come from: its file and range; clips of equal sources sound alike.
using ClipSource = std::pair<std::string, std::optional<engine::SampleRange>>;
inline ClipSource sourceOf(const engine::SoundClip& clip) {
    return {clip.file, clip.range};
}

/// Sound files decoded on first use and kept as mono 16-bit samples at their own rate (a
/// mode's spoken names, some two minutes at 16 kHz, are one file of about 4 MB decoded), so
/// that every clip of a file is cut from one decoding.
class SoundBanks {
  public:
    /// The samples of `clip` (its range of its file, or the whole file) converted to
    /// `sampleRate`; a range's ends are ramped from and to silence over 4 ms. nullopt, with the
    /// reason in `error`, when its file cannot be decoded, holds nothing, or ends before the range
    /// does.
    std::optional<std::vector<float>> clipSamples(const engine::SoundClip& clip, int sampleRate,
                                                  std::string& error);

  private:
    struct File {
        std::optional<DecodedSound> sound; // none: could not be decoded, for `error`
        std::string error;
    };
    const File& file(const std::string& name);

    std::map<std::string, File> files_;
};
