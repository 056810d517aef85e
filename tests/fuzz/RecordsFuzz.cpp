// Feeds arbitrary bytes to the records reader as records.xml: whatever it takes, the game
// writes back within the file's bound, and that reads back as itself, with nothing to drop.

#include "FuzzInput.h"

#include "core/RecordBook.h"
#include "core/RecordsContent.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > RecordBook::kMaxFileBytes) {
        return 0; // refused unread
    }
    const auto reading = recordsFromText({reinterpret_cast<const char*>(data), size});
    if (!reading) {
        return 0;
    }
    const std::string written = engine::writeXmlTree(recordsToXml(reading->records));
    fuzz::require(written.size() <= RecordBook::kMaxFileBytes);
    const auto again = recordsFromText(written);
    fuzz::require(again && again->damage.empty() && again->dropped == 0);
    fuzz::require(engine::writeXmlTree(recordsToXml(again->records)) == written);
    return 0;
}
