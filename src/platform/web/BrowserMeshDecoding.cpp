// The engine's mesh decoding on meshoptimizer's own browser decoder (MeshDecoderReady.js
// has it ready before main runs).

#include "engine/MeshDecoding.h"

namespace {

// In BrowserMeshDecoding.js; true when the data decoded whole.
extern "C" bool browserDecodeVertices(void* out, std::size_t count, std::size_t vertexBytes,
                                      const void* data, std::size_t size);
extern "C" bool browserDecodeIndices(void* out, std::size_t count, const void* data,
                                     std::size_t size);

} // namespace

namespace engine {

bool decodeVertexBuffer(void* out, std::size_t count, std::size_t vertexBytes,
                        std::span<const std::byte> encoded) {
    return browserDecodeVertices(out, count, vertexBytes, encoded.data(), encoded.size());
}

bool decodeIndexBuffer(std::uint32_t* out, std::size_t count, std::span<const std::byte> encoded) {
    return browserDecodeIndices(out, count, encoded.data(), encoded.size());
}

} // namespace engine
