#include "engine/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

Result<std::string> readFile(const std::string& path) {
    // One read of the whole file: a stream buffer copied into a string stream goes a
    // character at a time, which in the browser build costs a call per byte.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return Result<std::string>::failure("cannot open " + path);
    }
    std::string content;
    char chunk[1 << 16];
    bool sized = std::fseek(file, 0, SEEK_END) == 0;
    const long size = sized ? std::ftell(file) : -1;
    sized = size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (sized) {
        content.resize(static_cast<std::size_t>(size));
        content.resize(std::fread(content.data(), 1, content.size(), file));
    }
    // Whatever the size did not say (a file still growing, or one that cannot seek).
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof(chunk), file)) > 0;) {
        content.append(chunk, n);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return Result<std::string>::failure("cannot read " + path);
    }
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
