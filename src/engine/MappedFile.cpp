#include "engine/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

Result<MappedFile> MappedFile::open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Result<MappedFile>::failure("cannot open " + path);
    }
    struct stat st {};
    MappedFile file;
    void* at = MAP_FAILED;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (regular && st.st_size > 0) {
        at = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    // The mapping stays when its descriptor is closed.
    ::close(fd);
    if (!regular || (st.st_size > 0 && at == MAP_FAILED)) {
        return Result<MappedFile>::failure("cannot read " + path);
    }
    if (at != MAP_FAILED) {
        file.mapped_ = {static_cast<const std::byte*>(at), static_cast<std::size_t>(st.st_size)};
    }
    return file;
}

std::span<const std::byte> MappedFile::bytes() const {
    return mapped_;
}

void MappedFile::letGo() const {
    if (mapped_.data()) {
        // The mapping is private and never written: its pages are the file's, to be read
        // from it again.
        ::madvise(const_cast<std::byte*>(mapped_.data()), mapped_.size(), MADV_DONTNEED);
    }
}

void MappedFile::unmap() {
    if (mapped_.data()) {
        ::munmap(const_cast<std::byte*>(mapped_.data()), mapped_.size());
        mapped_ = {};
    }
}

} // namespace engine
