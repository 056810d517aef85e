#pragma once

#include "engine/Result.h"

#include <cstddef>
#include <span>
#include <string>
#include <utility>

namespace engine {

/// A file's bytes, read-only, for as long as it is held, and given back with letGo: they are
/// read from the file again when next asked for, so that a file read now and then holds no
/// memory between. Natively the file is mapped; the browser build, where a mapping would be
/// a copy rounded up to 64 KiB, reads it whole while it is used.
class MappedFile {
  public:
    /// The file at `path`; fails with "cannot open PATH" or "cannot read PATH".
    static Result<MappedFile> open(const std::string& path);

    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile(MappedFile&& other) noexcept
        : mapped_(std::exchange(other.mapped_, {})), path_(std::move(other.path_)),
          copy_(std::move(other.copy_)) {}
    MappedFile& operator=(MappedFile&& other) noexcept {
        if (this != &other) {
            unmap();
            mapped_ = std::exchange(other.mapped_, {});
            path_ = std::move(other.path_);
            copy_ = std::move(other.copy_);
        }
        return *this;
    }
    ~MappedFile() { unmap(); }

    /// The file's bytes; none when a file read again could not be (logged).
    std::span<const std::byte> bytes() const;
    /// Gives back the memory the bytes take; they stay readable.
    void letGo() const;

  private:
    void unmap();

    std::span<const std::byte> mapped_; // natively
    std::string path_;                  // in the browser, to read it again
    mutable std::string copy_;          // in the browser, while it is used
};

} // namespace engine
