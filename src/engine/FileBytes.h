#pragma once

#include "engine/Result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The whole content of a file.
Result<std::string> readFile(const std::string& path);

/// The content of a regular file (a link is followed) of at most `maxBytes`, read without
/// ever blocking. The failure is the reason, for a log line: "missing", "not a regular
/// file" (a FIFO, a device, a directory), "unreadable (why)" or "too large (...)".
Result<std::string> readRegularFile(const std::string& path, std::size_t maxBytes);

/// Writes `content` to `path` in place (created or truncated), for targets that are not ours
/// to replace, such as a device or a pipe; every failed step is an error. A regular file
/// that a failure cut short is removed. Files that must stay whole use writeFileAtomically.
Status writeFile(const std::string& path, std::string_view content);

} // namespace engine
