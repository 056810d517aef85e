#pragma once

#include "engine/Result.h"

#include <cstddef>
#include <string>

namespace engine {

/// The whole content of a file.
Result<std::string> readFile(const std::string& path);

/// The content of a regular file (a link is followed) of at most `maxBytes`, read without
/// ever blocking. The failure is the reason, for a log line: "missing", "not a regular
/// file" (a FIFO, a device, a directory), "unreadable (why)" or "too large (...)".
Result<std::string> readRegularFile(const std::string& path, std::size_t maxBytes);

/// Replaces a file's content as a whole: writes a temporary file beside it, flushes it to
/// storage and renames it over the old one, so the file is never left half written.
Status writeFileAtomically(const std::string& path, const std::string& content);

} // namespace engine
