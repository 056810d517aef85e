#include "engine/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

Result<std::string> readFile(const std::string& path) {
    // One read of the whole file: a stream buffer copied into a string stream goes a
    // character at a time, which in the browser build costs a call per byte.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return Result<std::string>::failure("cannot open " + path);
    }
    struct stat st {};
    if (::fstat(::fileno(file), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::fclose(file);
        return Result<std::string>::failure("cannot read " + path);
    }
    std::string content;
    if (S_ISREG(st.st_mode) && st.st_size > 0) {
        content.resize(static_cast<std::size_t>(st.st_size));
        content.resize(std::fread(content.data(), 1, content.size(), file));
    }
    // Whatever the size did not say (a file still growing, or one without a size).
    char chunk[1 << 16];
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

namespace {

FileRead unreadable(int error) {
    return FileRead::failure(ReadFailure::Unreadable,
                             std::string("unreadable (") + std::strerror(error) + ")");
}

FileRead tooLarge(std::size_t maxBytes) {
    return FileRead::failure(ReadFailure::TooLarge,
                             "too large (more than " + std::to_string(maxBytes) + " bytes)");
}

FileRead notRegular() {
    return FileRead::failure(ReadFailure::NotRegular, "not a regular file");
}

// Reads to the end, or until more than `maxBytes` came.
FileRead readBounded(int fd, std::size_t maxBytes) {
    std::string content;
    char buffer[16384];
    while (content.size() <= maxBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return unreadable(errno);
        }
        if (n == 0) {
            return content;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return tooLarge(maxBytes);
}

} // namespace

FileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if (error == ENOENT) {
            return FileRead::failure(ReadFailure::Missing, "missing");
        }
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            return notRegular(); // a socket
        }
        return unreadable(error);
    }
    struct stat st {};
    FileRead result = std::string();
    if (::fstat(fd, &st) != 0) {
        result = unreadable(errno);
    } else if (!S_ISREG(st.st_mode)) {
        result = notRegular();
    } else if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        result = tooLarge(maxBytes);
    } else {
        result = readBounded(fd, maxBytes); // it may grow while it is read
    }
    ::close(fd);
    return result;
}

Status writeFile(const std::string& path, std::string_view content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return Status::failure("cannot create " + path + ": " + std::strerror(errno));
    }
    std::string error;
    for (std::size_t written = 0; written < content.size() && error.empty();) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n >= 0) {
            written += static_cast<std::size_t>(n);
        } else if (errno != EINTR) {
            error = std::strerror(errno);
        }
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // A full disk may only show when the data leaves the cache.
    if (error.empty() && regular && ::fsync(fd) != 0 && errno != EINVAL) {
        error = std::strerror(errno);
    }
    if (::close(fd) != 0 && error.empty()) {
        error = std::strerror(errno);
    }
    if (error.empty()) {
        return success();
    }
    if (regular) {
        ::unlink(path.c_str());
    }
    return Status::failure("cannot write " + path + ": " + error);
}

} // namespace engine
