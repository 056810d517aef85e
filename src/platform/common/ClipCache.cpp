/*
 * Holds decoded samples by source within a byte budget: a hit and a store both take a new stamp
 * from one counter, and the lowest stamp goes first.
 */
#include "ClipCache.h"

#include <algorithm>
#include <utility>

std::optional<ClipCache::Samples> ClipCache::find(const ClipSource& source) {
    const auto it = entries_.find(source);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    it->second.played = ++clock_;
    return it->second.samples;
}

void ClipCache::keep(const ClipSource& source, Samples samples) {
    const std::size_t bytes = bytesOf(samples);
    // Refused before the loop, an oversized clip evicts nothing.
    if (bytes > budget_) {
        return;
    }
    while (kept_ + bytes > budget_) {
        const auto oldest =
            std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
                // Clips that cannot be decoded cost nothing: never the oldest.
                return (a.second.samples ? a.second.played : UINT64_MAX) <
                       (b.second.samples ? b.second.played : UINT64_MAX);
            });
        kept_ -= bytesOf(oldest->second.samples);
        entries_.erase(oldest);
    }
    Entry& entry = entries_[source];
    // Storing a source again subtracts its old bytes, so they are not counted twice.
    kept_ += bytes - bytesOf(entry.samples);
    entry = {std::move(samples), ++clock_};
}
