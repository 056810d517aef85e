#include "BrowserDataDirectory.h"

#include <emscripten/emscripten.h>

#include <cstdint>

namespace {

// `ready` is a function pointer: an index into the wasm function table.
EM_JS(void, mountAndLoad, (const char* pathText, std::uintptr_t ready), {
    const path = UTF8ToString(pathText);
    const state = Module.terragridData = {writing : false, again : false, pending : 0};
    // One write-back at a time: IDBFS runs overlapping ones against each other.
    const writeBack = () = > {
        if (state.writing) {
            state.again = true;
            return;
        }
        state.writing = true;
        FS.syncfs(
            false, (error) = > {
                state.writing = false;
                if (error) {
                    Module.terragridLog("data directory: cannot write IndexedDB (" + error + ")");
                }
                if (state.again) {
                    state.again = false;
                    writeBack();
                } else {
                    state.pending = 0;
                }
            });
    };
    // Saves write a temporary file and rename it over the old one, so a rename into the
    // directory is the moment a save is complete. fsync cannot do it: in emscripten it
    // returns at once and reaches no storage.
    const rename = FS.rename;
    FS.rename = (from, to) = > {
        rename(from, to);
        if (to.startsWith(path + "/")) {
            state.pending++;
            writeBack();
        }
    };
    FS.mount(IDBFS, {}, path);
    FS.syncfs(
        true, (error) = > {
            if (error) {
                Module.terragridLog("data directory: cannot read IndexedDB (" + error + ")");
            }
            wasmTable.get(ready)();
        });
});

EM_JS(int, writesInFlight, (), { return Module.terragridData ? Module.terragridData.pending : 0; });

} // namespace

void BrowserDataDirectory::load(const std::string& path, void (*ready)()) {
    mountAndLoad(path.c_str(), reinterpret_cast<std::uintptr_t>(ready));
}

int BrowserDataDirectory::pendingWrites() {
    return writesInFlight();
}
