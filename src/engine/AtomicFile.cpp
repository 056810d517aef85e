#include "engine/AtomicFile.h"

#include "engine/DirectoryLock.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr int kMostLinks = 40;         // as the kernel follows at most
constexpr int kMostNameAttempts = 100; // unique names tried before giving up
constexpr const char* kTemporaryMark = ".tmp";

std::string reasonFor(int error) {
    return std::strerror(error);
}

// A file named in a directory: the directory part and the name.
struct DirectoryEntry {
    std::string directory, name;
    std::string path() const { return directory + "/" + name; }
};

DirectoryEntry split(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The file a chain of links from `path` ends at, when that is a regular file or none yet;
// otherwise `path` itself. A link to a device or a FIFO is replaced, never what it names.
Result<DirectoryEntry> linkTarget(const std::string& path) {
    DirectoryEntry entry = split(path);
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat st {};
        if (::lstat(entry.path().c_str(), &st) != 0) {
            return entry;
        }
        if (!S_ISLNK(st.st_mode)) {
            return S_ISREG(st.st_mode) ? entry : split(path);
        }
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(entry.path().c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) {
            return Result<DirectoryEntry>::failure("cannot follow the link " + entry.path());
        }
        target.resize(static_cast<std::size_t>(n));
        entry = split(target.front() == '/' ? target : entry.directory + "/" + target);
    }
    return Result<DirectoryEntry>::failure("too many links from " + path);
}

bool isTemporaryOf(const std::string& candidate, const std::string& name) {
    const std::string mark = name + kTemporaryMark;
    return candidate == mark || candidate.rfind(mark + ".", 0) == 0;
}

// A new file beside `entry` under a name no one else uses: "NAME.tmp.<unique>", created
// exclusively, so neither an earlier file nor a link of that name is ever written.
Result<int> createTemporary(const DirectoryEntry& entry, std::string& temporaryPath) {
    static std::mt19937 unique{std::random_device{}()};
    for (int attempt = 0; attempt < kMostNameAttempts; ++attempt) {
        // The process id keeps forked copies, which share the generator's state, apart.
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%x.%08x", static_cast<unsigned>(::getpid()),
                      static_cast<unsigned>(unique()));
        temporaryPath = entry.path() + kTemporaryMark + suffix;
        const int fd = ::open(temporaryPath.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            return Result<int>::failure("cannot create " + temporaryPath + ": " + reasonFor(errno));
        }
    }
    return Result<int>::failure("cannot create a temporary file beside " + entry.path());
}

// Writes, keeps `mode` (when the file had one) and flushes; the error, or empty.
std::string fill(int fd, std::string_view content, const struct stat* old) {
    for (std::size_t written = 0; written < content.size();) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno != EINTR) {
            return "cannot write";
        }
        written += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    if (old && ::fchmod(fd, old->st_mode & 07777) != 0) {
        return "cannot set the permissions of";
    }
    // The data must be on storage before the rename makes it the file's content.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        return "cannot flush";
    }
    return {};
}

Status replaceUnderLock(const DirectoryEntry& target, std::string_view content) {
    struct stat old {};
    const bool exists = ::lstat(target.path().c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // The rename needs only the directory's permission; a file the user made read-only
    // would be replaced all the same, so it is refused here.
    if (exists && ::access(target.path().c_str(), W_OK) != 0) {
        return Status::failure("cannot write " + target.path() + ": " + reasonFor(errno));
    }
    std::string temporary;
    auto fd = createTemporary(target, temporary);
    if (!fd) {
        return Status::failure(fd.error());
    }
    std::string failed = fill(fd.value(), content, exists ? &old : nullptr);
    int error = errno;
    if (::close(fd.value()) != 0 && failed.empty()) {
        failed = "cannot write", error = errno;
    }
    if (failed.empty() && ::rename(temporary.c_str(), target.path().c_str()) != 0) {
        failed = "cannot replace " + target.path() + " with", error = errno;
    }
    if (!failed.empty()) {
        ::unlink(temporary.c_str());
        return Status::failure(failed + " " + temporary + ": " + reasonFor(error));
    }
    return success();
}

// The file that `path` names once its links are followed, and its directory's lock, held.
struct LockedTarget {
    DirectoryEntry entry;
    DirectoryLock lock;
};

Result<LockedTarget> lockTarget(const std::string& path) {
    auto target = linkTarget(path);
    if (!target) {
        return Result<LockedTarget>::failure(target.error());
    }
    auto lock = DirectoryLock::take(target->directory);
    if (!lock) {
        return Result<LockedTarget>::failure(lock.error());
    }
    return LockedTarget{target.value(), std::move(lock.value())};
}

// lockTarget for a write: a link that cannot be followed to a folder of its own (one that is
// gone, a loop) would fail every save for as long as it stays, so the file is written in the
// link's place.
Result<LockedTarget> lockForWriting(const std::string& path) {
    auto target = lockTarget(path);
    const DirectoryEntry own = split(path);
    struct stat st {};
    if (target || ::lstat(own.path().c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return target;
    }
    auto lock = DirectoryLock::take(own.directory);
    if (!lock) {
        return Result<LockedTarget>::failure(target.error());
    }
    Log::write(own.name + " is a link that cannot be followed (" + target.error() +
               "); a file is saved in its place");
    return LockedTarget{own, std::move(lock.value())};
}

Status replaceLocked(LockedTarget& target, std::string_view content) {
    auto replaced = replaceUnderLock(target.entry, content);
    if (replaced) {
        (void)target.lock.flush(); // the new content is in place; only its durability is at stake
    }
    return replaced;
}

} // namespace

Status writeFileAtomically(const std::string& path, std::string_view content) {
    auto target = lockForWriting(path);
    if (!target) {
        return Status::failure(target.error());
    }
    return replaceLocked(target.value(), content);
}

Status updateFileAtomically(const std::string& path, std::size_t maxBytes,
                            const std::function<std::string(const Result<std::string>&)>& make) {
    auto target = lockForWriting(path);
    if (!target) {
        return Status::failure(target.error());
    }
    const std::string content = make(readRegularFile(target->entry.path(), maxBytes));
    return replaceLocked(target.value(), content);
}

Result<std::vector<std::string>> removeStaleTemporaryFiles(const std::string& path) {
    using Names = Result<std::vector<std::string>>;
    auto locked = lockTarget(path);
    if (!locked) {
        return Names::failure(locked.error());
    }
    const DirectoryEntry& target = locked->entry;
    DIR* directory = ::opendir(target.directory.c_str());
    if (!directory) {
        return Names::failure("cannot list " + target.directory + ": " + reasonFor(errno));
    }
    std::vector<std::string> removed;
    std::string failure;
    while (const dirent* item = ::readdir(directory)) {
        const std::string name = item->d_name;
        if (!isTemporaryOf(name, target.name)) {
            continue;
        }
        // unlink removes a link itself, never what it points to.
        if (::unlink((target.directory + "/" + name).c_str()) == 0) {
            removed.push_back(name);
        } else if (failure.empty()) {
            failure = "cannot remove " + target.directory + "/" + name + ": " + reasonFor(errno);
        }
    }
    ::closedir(directory);
    if (!failure.empty()) {
        return Names::failure(failure);
    }
    return removed;
}

} // namespace engine
