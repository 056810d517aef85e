// Feeds arbitrary bytes to the save file as a file: written whole, read back within the
// bound, read as a record; a record read must save and read again as itself. Nothing may
// crash, hang or throw anything but a reason.

#include "FuzzInput.h"

#include "core/XMLUtility.h"
#include "core/userData.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::scratchFolder() + "/save.bytes";
    fuzz::require(bool(engine::writeFileAtomically(path, text)));
    const auto bytes = engine::readRegularFile(path, XMLUtility::MaxFileBytes);
    fuzz::require(size > XMLUtility::MaxFileBytes ? !bytes : bytes && bytes.value() == text);

    const auto record = engine::XmlRecordCodec::read<userData>(text);
    userData read;
    try {
        read = XMLUtility::Deserialize<userData>(path);
    } catch (const std::runtime_error&) {
        fuzz::require(!record || !bytes);
        return 0;
    }
    fuzz::require(record && read.lang == record->lang && read.mode == record->mode);
    // What was read saves (no text the writer refuses) and reads back the same.
    XMLUtility::Seialize(path, read);
    const userData again = XMLUtility::Deserialize<userData>(path);
    fuzz::require(again.lang == read.lang && again.mode == read.mode);
    return 0;
}
