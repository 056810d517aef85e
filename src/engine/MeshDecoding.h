#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// The vertex and index codecs of meshoptimizer that .tgv files store meshes in. Natively
// they are the library's own; the web backend gives them on the library's browser decoder.

/// Decodes `count` vertices of `vertexBytes` each into `out`; false when `encoded` is
/// damaged or does not hold exactly that many.
bool decodeVertexBuffer(void* out, std::size_t count, std::size_t vertexBytes,
                        std::span<const std::byte> encoded);
/// Decodes `count` triangle indices (a multiple of 3) into `out`; false when damaged.
bool decodeIndexBuffer(std::uint32_t* out, std::size_t count, std::span<const std::byte> encoded);

} // namespace engine
