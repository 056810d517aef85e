#pragma once

#include <string>

/// The per-user data directory kept in the browser's IndexedDB (emscripten's IDBFS): what
/// it held is loaded before the game starts, and every file renamed into it (a finished
/// whole-file write) is written back at once.
class BrowserDataDirectory {
  public:
    /// Mounts `path` on IndexedDB, loads its files and then calls `ready`, also when the
    /// loading failed (the failure is logged and the game starts with an empty directory).
    static void load(const std::string& path, void (*ready)());
    /// Write-backs started and not yet finished (0: IndexedDB holds every save).
    static int pendingWrites();
};
