// Feeds arbitrary bytes to the sound decoder as an Ogg Vorbis file: it is refused, or ranges
// of it (its start, its middle, its end and one past it) decode or fail with a reason.

#include "FuzzInput.h"

#include "platform/common/VorbisDecoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto vorbis = VorbisFile::open(
        fuzz::asFile({reinterpret_cast<const char*>(data), size}, "sound.ogg"), error);
    if (!vorbis) {
        fuzz::require(!error.empty());
        return 0;
    }
    const std::size_t length = vorbis->length();
    const std::size_t most = 4096;
    const std::pair<std::size_t, std::size_t> ranges[] = {
        {0, std::min(length, most)},
        {length / 2, std::min(length - length / 2, most)},
        {length - std::min(length, most), std::min(length, most)},
        {length, 1},
    };
    for (const auto& [first, count] : ranges) {
        const auto samples = vorbis->samples(first, count, error);
        fuzz::require(samples ? samples->size() == count : !error.empty());
    }
    return 0;
}
