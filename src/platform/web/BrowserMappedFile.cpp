// The engine's mapped files in the browser, where mapping a file copies it into memory
// rounded up to 64 KiB: a file is read whole instead, and kept.

#include "engine/MappedFile.h"

#include "engine/FileBytes.h"

namespace engine {

Result<MappedFile> MappedFile::open(const std::string& path) {
    auto content = readFile(path);
    if (!content) {
        return Result<MappedFile>::failure(content.error());
    }
    MappedFile file;
    file.copy_ = std::move(content.value());
    return file;
}

void MappedFile::letGo() const {}

void MappedFile::unmap() {}

} // namespace engine
