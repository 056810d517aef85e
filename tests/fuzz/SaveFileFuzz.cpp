// Feeds arbitrary bytes to the save-file reader: it must answer every input without crashing
// or hanging.

#include "core/userData.h"
#include "engine/XmlRecordCodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto record = engine::XmlRecordCodec::read<userData>(text);
    if (record) {
        // Whatever was read must write back and read again to the same record.
        const auto again = engine::XmlRecordCodec::read<userData>(
            engine::XmlRecordCodec::write(record.value()).value());
        if (!again || again->lang != record->lang || again->mode != record->mode) {
            __builtin_trap();
        }
    }
    return 0;
}
