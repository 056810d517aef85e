// The page's side of the game: window.terragrid, for tests and tools, and the log line
// the browser-side code of the backend writes through.

Module["terragridLog"] = (line) => Module.ccall("terragridLog", null, ["string"], [line]);

(() => {
  // Before main has run there is no game to ask.
  const ask = (name, types = [], args = []) =>
      calledRun ? JSON.parse(Module.ccall(name, "string", types, args)) : null;
  let markFirstFrame;
  const firstFrame = new Promise((resolve) => { markFirstFrame = resolve; });
  let markAssetsIn;
  const assetsIn = new Promise((resolve) => { markAssetsIn = resolve; });
  const announceAssetsIn = Module["terragridAllAssetsIn"];
  Module["terragridAllAssetsIn"] = () => {
    markAssetsIn();
    announceAssetsIn();
  };
  let framesDrawn = 0;
  Module["onFrameDrawn"] = () => {
    if (framesDrawn++ === 0) {
      Module["terragridShowLoading"](null);
      markFirstFrame(performance.now());
    }
  };
  window.terragrid = {
    /** The game's state (the probe's JSON), or null before the game runs. */
    state: () => ask("terragridState"),
    /** [x, y] in CSS pixels of the active button with this upper-cased name, or null. */
    button: (name) => ask("terragridButton", ["string"], [name]),
    /** The piece to place next and its target, in world units and CSS pixels, or null. */
    candidate: () => ask("terragridCandidate"),
    /** A world point in CSS pixels from the page's top left. */
    worldToPage: (x, y) => ask("terragridWorldToPage", ["number", "number"], [x, y]),
    /** Resolves with performance.now() at the end of the first frame drawn. */
    firstFrame: () => firstFrame,
    /** Resolves once every asset pack is in. */
    assetsIn: () => assetsIn,
    /** The build that runs: its id and the files of the page's loader. */
    build: Module["terragridBuild"],
  };
})();
