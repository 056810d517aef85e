#pragma once

#include "VorbisDecoding.h"

#include "engine/Picture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Where a clip's samples come from: its file and range; clips of equal sources sound alike.
using ClipSource = std::pair<std::string, std::optional<engine::SampleRange>>;
inline ClipSource sourceOf(const engine::SoundClip& clip) {
    return {clip.file, clip.range};
}

/// Sound files opened on first use and kept, each clip decoded from its own range of its
/// file when first asked for: a mode's spoken names are one file (some two minutes, 4 MB
/// decoded), of which only the names played are ever decoded, and what is kept is the file's
/// bytes (some 300 KB).
class SoundBanks {
  public:
    /// The samples of `clip` (its range of its file, or the whole file) converted to
    /// `sampleRate`; a range's ends are ramped from and to silence over 4 ms. nullopt, with
    /// the reason in `error`, when its file cannot be decoded, holds nothing, or ends before
    /// the range does; a file that cannot be opened is given as the reason once, later clips
    /// of it fail with no reason.
    std::optional<std::vector<float>> clipSamples(const engine::SoundClip& clip, int sampleRate,
                                                  std::string& error);

  private:
    struct File {
        std::unique_ptr<VorbisFile> vorbis; // none: could not be opened, for `error`
        std::string error;
        bool told = false; // whether `error` was given already
    };
    File& file(const std::string& name);

    std::map<std::string, File> files_;
};
