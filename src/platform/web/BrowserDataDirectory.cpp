/*
 * Passes both calls to the page's script; the `ready` callback crosses as an integer because
 * WebAssembly function pointers are table indices.
 */
#include "BrowserDataDirectory.h"

#include <cstdint>

// In BrowserDataDirectory.js.
extern "C" void browserDataMountAndLoad(const char* path, std::uintptr_t ready);
extern "C" int browserDataWritesInFlight();

void BrowserDataDirectory::load(const std::string& path, void (*ready)()) {
    browserDataMountAndLoad(path.c_str(), reinterpret_cast<std::uintptr_t>(ready));
}

int BrowserDataDirectory::pendingWrites() {
    return browserDataWritesInFlight();
}
