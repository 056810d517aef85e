#pragma once

#include "engine/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// The whole content of a file.
Result<std::string> readFile(const std::string& path);

/// Why a regular file could not be read.
enum class ReadFailure {
    None,
    Missing,
    NotRegular, // a FIFO, a device, a directory, a socket
    Unreadable,
    TooLarge,
};

/// A file's content, or why there is none: the reason for a program to tell apart, and the
/// message for a log line.
class FileRead : public Result<std::string> {
  public:
    FileRead(std::string content) : Result(std::move(content)) {}
    static FileRead failure(ReadFailure reason, std::string message) {
        return FileRead(Result::failure(std::move(message)), reason);
    }
    ReadFailure reason() const { return reason_; }

  private:
    FileRead(Result failed, ReadFailure reason) : Result(std::move(failed)), reason_(reason) {}
    ReadFailure reason_ = ReadFailure::None;
};

/// The content of a regular file (a link is followed) of at most `maxBytes`, read without
/// ever blocking. The failure's message: "missing", "not a regular file", "unreadable (why)"
/// or "too large (...)".
FileRead readRegularFile(const std::string& path, std::size_t maxBytes);

/// Writes `content` to `path` in place (created or truncated), for targets that are not ours
/// to replace, such as a device or a pipe; every failed step is an error. A regular file
/// that a failure cut short is removed. Files that must stay whole use writeFileAtomically.
Status writeFile(const std::string& path, std::string_view content);

} // namespace engine
