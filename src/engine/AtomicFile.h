#pragma once

#include "engine/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Replaces a file's content as a whole, so that a reader, another writer or a crash only
/// ever sees the old content or the new one. Writers of one directory take turns under an
/// advisory lock; each writes a temporary file of its own beside the file (created afresh,
/// never through a link), flushes it and renames it over the file. A link to a regular file
/// (or to none yet) is followed: that file is replaced, beside it, and the link stays; a link
/// to anything else is itself replaced. The file keeps its permissions; one the user may not
/// write is refused rather than replaced.
Status writeFileAtomically(const std::string& path, std::string_view content);

/// Removes the temporary files that writes to `path` left when they were killed (and the
/// single "PATH.tmp" of older versions), waiting for any write under way; gives the names
/// removed. Fails, naming the first, when one cannot be removed.
Result<std::vector<std::string>> removeStaleTemporaryFiles(const std::string& path);

} // namespace engine
