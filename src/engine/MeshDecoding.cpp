/*
 * Decodes meshoptimizer's vertex and index streams into buffers the caller has already sized. Both
 * functions hand the bytes straight to the library and turn its status code, where zero means
 * success, into a bool.
 */
#include "engine/MeshDecoding.h"

#include <meshoptimizer.h>

namespace engine {

bool decodeVertexBuffer(void* out, std::size_t count, std::size_t vertexBytes,
                        std::span<const std::byte> encoded) {
    return meshopt_decodeVertexBuffer(out, count, vertexBytes,
                                      reinterpret_cast<const unsigned char*>(encoded.data()),
                                      encoded.size()) == 0;
}

bool decodeIndexBuffer(std::uint32_t* out, std::size_t count, std::span<const std::byte> encoded) {
    // The element size makes the library write 32-bit indices.
    return meshopt_decodeIndexBuffer(out, count, sizeof(std::uint32_t),
                                     reinterpret_cast<const unsigned char*>(encoded.data()),
                                     encoded.size()) == 0;
}

} // namespace engine
