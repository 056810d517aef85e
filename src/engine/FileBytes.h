#pragma once

#include "engine/Result.h"

#include <string>

namespace engine {

/// The whole content of a file.
Result<std::string> readFile(const std::string& path);

/// Replaces a file's content as a whole: writes a temporary file beside it, flushes it to
/// storage and renames it over the old one, so the file is never left half written.
Status writeFileAtomically(const std::string& path, const std::string& content);

} // namespace engine
