#pragma once

#include <string>

/// The per-user data directory of every backend: $XDG_DATA_HOME/terragrid when that is an
/// absolute path, else ~/.local/share/terragrid (in the browser, inside its virtual file
/// system).
std::string defaultDataDirectory();

/// The data directory to use: `requested`, or the default when empty; made with its parents
/// when missing (a failure is logged: the game then runs without saving).
std::string prepareDataDirectory(const std::string& requested);
