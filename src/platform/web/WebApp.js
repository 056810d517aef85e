// The browser side of WebApp.cpp and WebMain.cpp: the orientation lock, the kind of
// pointer, the page's frame callback and whether the page asks for the debug log.

mergeInto(LibraryManager.library, {
    webAskForLandscape : function() {
        const orientation = screen.orientation;
        if (!orientation || !orientation.lock) {
            Module.terragridLog("landscape lock: this browser cannot lock the orientation");
            return;
        }
        // Most browsers lock only in fullscreen or for an installed app, and say no otherwise.
        orientation.lock("landscape")
            .then(() => Module.terragridLog("landscape lock: locked"),
                  (e) => Module.terragridLog("landscape lock: refused (" + e.name + ")"));
    },

    // 1 when the primary pointer is a finger (a phone, a tablet), else 0 (a mouse).
    webPointerIsCoarse : function() { return matchMedia("(pointer: coarse)").matches ? 1 : 0; },

    // 1 when the page's address has a "log" query (?log), else 0.
    webLogAsked : function() { return new URLSearchParams(location.search).has("log") ? 1 : 0; },

    webTellPageFrameDrawn : function() {
        if (Module.onFrameDrawn) {
            Module.onFrameDrawn();
        }
    },
});
