/*
 * Picks the directory for the player's data from the request or the environment and creates it,
 * handing the path back even when that fails.
 */
#include "UserDataDirectory.h"

#include "engine/Log.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string defaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') {
        return std::string(xdg) + "/terragrid";
    }
    const char* home = std::getenv("HOME");
    // Without a HOME the path is relative to the working directory: "./.local/share/terragrid".
    return std::string(home && *home ? home : ".") + "/.local/share/terragrid";
}

std::string prepareDataDirectory(const std::string& requested) {
    const std::string path = requested.empty() ? defaultDataDirectory() : requested;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path)) {
        engine::Log::write("data directory: cannot create " + path + ": " + error.message());
    }
    return path;
}
