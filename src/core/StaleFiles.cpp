/*
 * Clears leftover temporary files for a save path and logs the outcome; a failure is only logged,
 * so the caller carries on.
 */
#include "core/StaleFiles.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"

void removeStaleSaves(const std::string& path) {
    if (auto stale = engine::removeStaleTemporaryFiles(path); !stale) {
        engine::Log::write("stale temporary files: " + stale.error());
    } else {
        for (const std::string& name : stale.value()) {
            engine::Log::write("removed the stale temporary file " + name);
        }
    }
}
