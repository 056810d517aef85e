/*
 * Picks the directory for the game's data, a requested one before the per-user default, and
 * creates it with any missing parents.
 */
#include "engine/Device.h"

#include "engine/Log.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

std::string Device::defaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path is taken; an unset, empty or relative value falls through to the home
    // directory, and without that to the working directory.
    if (xdg && *xdg == '/') {
        return std::string(xdg) + "/terragrid";
    }
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/terragrid";
}

Status Device::ensureDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path)) {
        return Status::failure("cannot create " + path + ": " + error.message());
    }
    return success();
}

std::string Device::prepareDataDirectory(const std::string& requested) {
    const std::string path = requested.empty() ? defaultDataDirectory() : requested;
    if (auto made = ensureDirectory(path); !made) {
        // A failure is only logged: the caller gets the path either way and can't tell from it
        // that the directory is missing.
        Log::write("data directory: " + made.error());
    }
    return path;
}

} // namespace engine
