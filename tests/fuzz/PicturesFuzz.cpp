// Feeds arbitrary bytes to the vector picture reader, as a piece's picture file: it is
// refused with a reason or read, without a crash.

#include "FuzzInput.h"

#include "engine/VectorPictureFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    const auto picture = engine::readVectorPicture(bytes);
    fuzz::require(picture || !picture.error().empty());
    const auto encoded = engine::readEncodedVectorPicture(bytes);
    fuzz::require(encoded || !encoded.error().empty());
    return 0;
}
