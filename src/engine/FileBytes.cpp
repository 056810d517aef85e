#include "engine/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

Result<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Result<std::string>::failure("cannot open " + path);
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return Result<std::string>::failure("cannot read " + path);
    }
    return content.str();
}

Result<std::string> readRegularFile(const std::string& path, std::size_t maxBytes) {
    using R = Result<std::string>;
    // Non-blocking, so that a FIFO put in the file's place cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        return R::failure(
            errno == ENOENT ? "missing" : std::string("unreadable (") + std::strerror(errno) + ")");
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return R::failure("not a regular file");
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return R::failure("too large (" + std::to_string(info.st_size) + " bytes, at most " +
                          std::to_string(maxBytes) + ")");
    }
    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const std::string reason = std::strerror(errno);
            ::close(fd);
            return R::failure("unreadable (" + reason + ")");
        }
        if (n == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() > maxBytes) {
            // It grew while being read.
            ::close(fd);
            return R::failure("too large (more than " + std::to_string(maxBytes) + " bytes)");
        }
    }
    ::close(fd);
    return content;
}

} // namespace engine

namespace engine {

Status writeFileAtomically(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return Status::failure("cannot create " + temporary + ": " + std::strerror(errno));
    }
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return Status::failure("cannot write " + temporary + ": " + reason);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 && errno != EINVAL) {
        const std::string reason = std::strerror(errno);
        ::close(fd);
        ::unlink(temporary.c_str());
        return Status::failure("cannot flush " + temporary + ": " + reason);
    }
    ::close(fd);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return Status::failure("cannot replace " + path + ": " + reason);
    }
    return success();
}

} // namespace engine
