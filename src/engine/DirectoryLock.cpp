#include "engine/DirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

Result<DirectoryLock> DirectoryLock::take(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return Result<DirectoryLock>::failure("cannot open " + directory + ": " +
                                              std::strerror(errno));
    }
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            const std::string reason = std::strerror(errno);
            ::close(fd);
            return Result<DirectoryLock>::failure("cannot lock " + directory + ": " + reason);
        }
    }
    return DirectoryLock(fd);
}

DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) {
        ::close(fd_); // closing the last descriptor releases the lock
    }
}

bool DirectoryLock::flush() const {
    // Some file systems cannot flush a directory (EINVAL); their renames are as durable as
    // they get.
    return ::fsync(fd_) == 0 || errno == EINVAL;
}

} // namespace engine
