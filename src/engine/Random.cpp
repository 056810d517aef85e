/*
 * Draws integers from one generator state shared by the whole program. The state starts from the
 * clock on first use; seed replaces it, after which the same order of range calls gives the same
 * numbers.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {

namespace {

// splitmix64 to spread the seed, then xoshiro256**: small, fast and the same everywhere
// (the standard distributions differ between standard libraries).
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct State {
    std::uint64_t s[4];
    explicit State(std::uint64_t seed) {
        for (auto& v : s) {
            // splitmix advances seed by reference, so the four words differ.
            v = splitmix(seed);
        }
    }
    std::uint64_t next() {
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

State& state() {
    static State s(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return s;
}

} // namespace

void Random::seed(std::uint64_t seed) {
    state() = State(seed);
}

int Random::range(int minInclusive, int maxExclusive) {
    // Returns before a draw, so an empty range leaves the sequence where it was.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened before subtracting, as INT_MAX - INT_MIN does not fit an int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    // limit is a multiple of span. In 8 bits, span 10 would give limit 250, and draws of 250 to
    // 255 would be repeated.
    do {
        r = state().next();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

} // namespace engine
