#pragma once

// The parts of the .tgv layout that its reader and its writer share (docs/assets.md).

#include "render/Mesh.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine::tgv {

static_assert(std::endian::native == std::endian::little, "the .tgv codec assumes little-endian");

constexpr char kMagic[4] = {'T', 'G', 'V', '4'};
/// Meshes per picture: the full one and its simpler ones.
constexpr std::uint32_t kMostMeshes = 8;
/// Vertices or indices per mesh; bounds what a damaged count can make the reader allocate.
constexpr std::uint32_t kMostItems = 1u << 22;
constexpr float kSteps = 65535;

/// A vertex as the codec stores it: position in 1/65535ths of the bounds, colour bytes, the
/// screen offset (render::Vertex), and two zero bytes, as the codec takes whole words.
struct StoredVertex {
    std::uint16_t x, y;
    std::uint8_t r, g, b, a;
    std::int8_t offsetX, offsetY;
    std::uint8_t unused[2];
};
static_assert(sizeof(StoredVertex) == 12);

/// Vertex sources are stored as the difference from the last source plus one, zigzagged (0,
/// -1, 1, -2 ... as 0, 1, 2, 3 ...), seven bits a byte, the high bit set on all but the last.
constexpr std::uint32_t kSourceBitsPerByte = 7;

/// Maps positions within [min, max] to 0..65535 and back.
struct Quantiser {
    float min, max;
    float step() const { return (max - min) / kSteps; }
    std::uint16_t store(float v) const {
        const float s = step();
        const float q = s > 0 ? std::round((v - min) / s) : 0;
        return static_cast<std::uint16_t>(std::fmin(std::fmax(q, 0.f), kSteps));
    }
    float load(std::uint16_t q) const { return q == kSteps ? max : min + step() * q; }
};

} // namespace engine::tgv
