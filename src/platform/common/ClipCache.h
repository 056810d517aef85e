#pragma once

#include "SoundBanks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

/// Decoded clips (`Clip`: their samples, or a handle to them) kept for their next play within
/// a budget of bytes, the least recently played let go first. The effects (a snap, a click,
/// the applause) play again and again and stay; a mode's spoken names play once or twice a
/// game each, at some 190 KB a second of sound at 48 kHz: all kept, a game of 115 countries
/// in Chinese would hold 20 MB of them.
template <typename Clip> class ClipCache {
  public:
    /// What the decoded clips may hold: some ten seconds of sound at 48 kHz, the effects and
    /// the last few names.
    static constexpr std::size_t kBudgetBytes = 2 << 20;

    explicit ClipCache(std::size_t budgetBytes = kBudgetBytes) : budget_(budgetBytes) {}

    /// What is kept for `source`, which then counts as played now; null when nothing is.
    const Clip* find(const ClipSource& source) {
        const auto it = entries_.find(source);
        if (it == entries_.end()) {
            return nullptr;
        }
        it->second.played = ++clock_;
        return &it->second.clip;
    }

    /// Keeps `clip`, `bytes` large, for `source` (new to it), letting go of the least
    /// recently played clips beyond the budget (a clip larger than the budget is kept alone);
    /// gives those let go, for their owner to release. A clip of no bytes (one that cannot be
    /// decoded) is kept for good.
    std::vector<Clip> keep(const ClipSource& source, Clip clip, std::size_t bytes) {
        std::vector<Clip> gone;
        while (kept_ > 0 && kept_ + bytes > budget_) {
            const auto oldest = std::min_element(
                entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
                    // What costs nothing is never the oldest.
                    return (a.second.bytes > 0 ? a.second.played : UINT64_MAX) <
                           (b.second.bytes > 0 ? b.second.played : UINT64_MAX);
                });
            kept_ -= oldest->second.bytes;
            gone.push_back(std::move(oldest->second.clip));
            entries_.erase(oldest);
        }
        kept_ += bytes;
        entries_.insert_or_assign(source, Entry{std::move(clip), bytes, ++clock_});
        return gone;
    }

    /// The bytes of the clips kept.
    std::size_t keptBytes() const { return kept_; }

  private:
    struct Entry {
        Clip clip;
        std::size_t bytes = 0;
        std::uint64_t played = 0; // when it was last asked for, in finds and keeps
    };

    std::size_t budget_;
    std::size_t kept_ = 0;
    std::uint64_t clock_ = 0;
    std::map<ClipSource, Entry> entries_;
};
