#pragma once

#include "engine/Result.h"

#include <string>

namespace engine {

/// An exclusive advisory lock (flock) on a directory, held while the object lives: the
/// writers of whole files in that directory take turns under it. Only those who take it
/// are held back. In the browser there is one program per file system and the lock is
/// granted at once.
class DirectoryLock {
  public:
    /// Waits for the lock on `directory`.
    static Result<DirectoryLock> take(const std::string& directory);
    ~DirectoryLock();
    DirectoryLock(DirectoryLock&& other) noexcept;
    DirectoryLock& operator=(DirectoryLock&&) = delete;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    /// Flushes the directory's entries to storage (a rename in it); false when it could not.
    bool flush() const;

  private:
    explicit DirectoryLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace engine
