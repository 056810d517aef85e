#pragma once

#include "SoundBanks.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

/// Decoded clips kept for their next play within a budget of bytes, the least recently
/// played let go first. The effects (a snap, a click, the applause) play again and again and
/// stay; a mode's spoken names play once or twice a game each, at some 190 KB a second of
/// sound at 48 kHz: all kept, a game of 115 countries in Chinese would hold 20 MB of them.
class ClipCache {
  public:
    using Samples = std::shared_ptr<const std::vector<float>>;

    explicit ClipCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    /// What is kept for `source`, which then counts as played now: its samples, or none when
    /// it cannot be decoded; nullopt when nothing is kept.
    std::optional<Samples> find(const ClipSource& source);
    /// Keeps `samples` (none: it cannot be decoded, which is kept for good at no cost) for
    /// `source`, letting go of the least recently played clips beyond the budget; a clip
    /// larger than the budget alone is not kept.
    void keep(const ClipSource& source, Samples samples);
    /// The bytes of samples kept.
    std::size_t keptBytes() const { return kept_; }

  private:
    struct Entry {
        Samples samples;
        std::uint64_t played = 0; // when it was last asked for, in finds and keeps
    };
    static std::size_t bytesOf(const Samples& samples) {
        return samples ? samples->size() * sizeof(float) : 0;
    }

    std::size_t budget_;
    std::size_t kept_ = 0;
    std::uint64_t clock_ = 0;
    std::map<ClipSource, Entry> entries_;
};
