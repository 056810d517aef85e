// The browser side of WebApp.cpp: the orientation lock and the page's frame callback.

mergeInto(LibraryManager.library, {
  webAskForLandscape: function() {
    const orientation = screen.orientation;
    if (!orientation || !orientation.lock) {
      Module.terragridLog("landscape lock: this browser cannot lock the orientation");
      return;
    }
    // Most browsers lock only in fullscreen or for an installed app, and say no otherwise.
    orientation.lock("landscape").then(
        () => Module.terragridLog("landscape lock: locked"),
        (e) => Module.terragridLog("landscape lock: refused (" + e.name + ")"));
  },

  webTellPageFrameDrawn: function() {
    if (Module.onFrameDrawn) {
      Module.onFrameDrawn();
    }
  },
});
