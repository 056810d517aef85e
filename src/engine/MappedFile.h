#pragma once

#include "engine/Result.h"

#include <cstddef>
#include <span>
#include <string>
#include <utility>

namespace engine {

/// A file's bytes, read-only, for as long as it is held. Natively the file is mapped: the
/// pages read are given back with letGo and read from the file again when next touched, so
/// a file read now and then holds no memory between. The browser build reads it whole.
class MappedFile {
  public:
    /// The file at `path`; fails with "cannot open PATH" or "cannot read PATH".
    static Result<MappedFile> open(const std::string& path);

    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile(MappedFile&& other) noexcept
        : mapped_(std::exchange(other.mapped_, {})), copy_(std::move(other.copy_)) {}
    MappedFile& operator=(MappedFile&& other) noexcept {
        if (this != &other) {
            unmap();
            mapped_ = std::exchange(other.mapped_, {});
            copy_ = std::move(other.copy_);
        }
        return *this;
    }
    ~MappedFile() { unmap(); }

    std::span<const std::byte> bytes() const {
        return mapped_.data() ? mapped_ : std::as_bytes(std::span(copy_));
    }
    /// Gives back the memory the bytes read so far take; they stay readable.
    void letGo() const;

  private:
    void unmap();

    std::span<const std::byte> mapped_; // natively
    std::string copy_;                  // in the browser
};

} // namespace engine
