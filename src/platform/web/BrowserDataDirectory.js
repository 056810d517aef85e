// The browser side of BrowserDataDirectory.cpp: IDBFS under the data directory.

mergeInto(LibraryManager.library, {
  browserDataMountAndLoad__deps: ["$FS", "$IDBFS"],
  // `ready` is a function pointer: an index into the wasm function table.
  browserDataMountAndLoad: function(pathText, ready) {
    const path = UTF8ToString(pathText);
    const state = Module.terragridData = {writing: false, again: false, pending: 0};
    // One write-back at a time: IDBFS runs overlapping ones against each other.
    const writeBack = () => {
      if (state.writing) {
        state.again = true;
        return;
      }
      state.writing = true;
      FS.syncfs(false, (error) => {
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
    // directory is the moment a save is complete. fsync cannot tell: in emscripten it
    // returns at once and reaches no storage.
    const rename = FS.rename;
    FS.rename = (from, to) => {
      rename(from, to);
      if (to.startsWith(path + "/")) {
        state.pending++;
        writeBack();
      }
    };
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, (error) => {
      if (error) {
        Module.terragridLog("data directory: cannot read IndexedDB (" + error + ")");
      }
      wasmTable.get(ready)();
    });
  },

  browserDataWritesInFlight: function() {
    return Module.terragridData ? Module.terragridData.pending : 0;
  },
});
