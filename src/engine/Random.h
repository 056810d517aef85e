#pragma once

#include <cstdint>

namespace engine {

/// The program's random source: the same seed gives the same numbers on every platform.
class Random {
  public:
    /// Restarts the sequence from a seed.
    static void seed(std::uint64_t seed);
    /// A uniformly random integer in [minInclusive, maxExclusive); minInclusive when the
    /// range is empty.
    static int range(int minInclusive, int maxExclusive);
};

} // namespace engine
