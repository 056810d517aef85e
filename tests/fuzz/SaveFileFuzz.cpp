// Feeds arbitrary bytes to the save file as a file: written whole, read back within the
// bound, read as a record; a record read must save and read again as itself. Nothing may
// crash, hang or throw anything but a reason.

#include "core/XMLUtility.h"
#include "core/userData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string& savePath() {
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "terragrid-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            __builtin_trap();
        }
        static const std::string directory = pattern;
        std::atexit([] { std::filesystem::remove_all(directory); });
        return pattern + "/save.bytes";
    }();
    return path;
}

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string& path = savePath();
    require(bool(engine::writeFileAtomically(path, text)));
    const auto bytes = engine::readRegularFile(path, XMLUtility::MaxFileBytes);
    require(size > XMLUtility::MaxFileBytes ? !bytes : bytes && bytes.value() == text);

    const auto record = engine::XmlRecordCodec::read<userData>(text);
    userData read;
    try {
        read = XMLUtility::Deserialize<userData>(path);
    } catch (const std::runtime_error&) {
        require(!record || !bytes);
        return 0;
    }
    require(record && read.lang == record->lang && read.mode == record->mode);
    // What was read saves (no text the writer refuses) and reads back the same.
    XMLUtility::Seialize(path, read);
    const userData again = XMLUtility::Deserialize<userData>(path);
    require(again.lang == read.lang && again.mode == read.mode);
    return 0;
}
