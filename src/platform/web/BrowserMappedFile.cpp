// The engine's mapped files in the browser, where mapping a file copies it into memory
// rounded up to 64 KiB: a file is read whole while it is used instead, from the page's own
// file system, which holds it outside the program's memory.

#include "engine/MappedFile.h"

#include "engine/FileBytes.h"
#include "engine/Log.h"

namespace engine {

Result<MappedFile> MappedFile::open(const std::string& path) {
    auto content = readFile(path);
    if (!content) {
        return Result<MappedFile>::failure(content.error());
    }
    MappedFile file;
    file.path_ = path;
    file.copy_ = std::move(content.value());
    return file;
}

std::span<const std::byte> MappedFile::bytes() const {
    if (copy_.empty() && !path_.empty()) {
        auto content = readFile(path_);
        if (!content) {
            Log::write("assets: " + content.error());
        }
        copy_ = content ? std::move(content.value()) : std::string();
    }
    return std::as_bytes(std::span(copy_));
}

void MappedFile::letGo() const {
    copy_ = std::string();
}

void MappedFile::unmap() {}

} // namespace engine
