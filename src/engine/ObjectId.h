#pragma once

#include <cstdint>

namespace engine {

/// A weak handle to a scene object: a slot index and the slot's generation when it was made.
/// A handle to a destroyed object never matches a live one.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0 is never a live generation
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool isNone() const { return generation == 0; }
};

} // namespace engine
