#pragma once

#include "engine/Result.h"

#include <cstddef>
#include <functional>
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
/// write is refused rather than replaced. A link into a folder that is gone is replaced by
/// the file, logged.
Status writeFileAtomically(const std::string& path, std::string_view content);

/// The same, with the content made under the lock from what the file holds then, so that
/// what another program wrote since it was read is merged rather than lost: `make` is given
/// the file's content as readRegularFile reads it with `maxBytes`, or the reason it could
/// not ("missing" when there is none yet).
Status updateFileAtomically(const std::string& path, std::size_t maxBytes,
                            const std::function<std::string(const Result<std::string>&)>& make);

/// Removes the temporary files that writes to `path` left when they were killed (and the
/// single "PATH.tmp" of older versions), waiting for any write under way; gives the names
/// removed. Fails, naming the first, when one cannot be removed.
Result<std::vector<std::string>> removeStaleTemporaryFiles(const std::string& path);

} // namespace engine
