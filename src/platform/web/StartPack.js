// The start pack (what the menu needs) is unpacked into /assets before main runs; the page's
// loader has been fetching it since the first paint (Module.terragridStartPack). The later
// packs come through AssetPacks.js, unpacked the same way.

/** Writes the files of one pack (see make-site.py) under `dir`; throws on a damaged pack. */
Module["terragridUnpack"] = (bytes, dir) => {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const headerLength = bytes.length >= 4 ? view.getUint32(0, true) : 0;
  if (headerLength === 0 || 4 + headerLength > bytes.length) {
    throw new Error("no header");
  }
  const header = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + headerLength)));
  let at = 4 + headerLength;
  // No destructuring here: emcc's JavaScript optimiser mangles it.
  const sum = header.files.reduce((total, file) => total + file[1], at);
  if (sum !== bytes.length) {
    throw new Error("its files add up to " + sum + " bytes, not " + bytes.length);
  }
  header.files.forEach((entry) => {
    const file = dir + "/" + entry[0];
    FS.mkdirTree(file.slice(0, file.lastIndexOf("/")));
    FS.writeFile(file, bytes.subarray(at, at + entry[1]));
    at += entry[1];
  });
};

Module["preRun"] = [].concat(Module["preRun"] || [], () => {
  addRunDependency("start pack");
  Module["terragridStartPack"].then((bytes) => {
    try {
      Module["terragridUnpack"](bytes, "/assets");
    } catch (e) {
      // The game starts without its assets and says what is missing.
      console.error("assets: damaged start pack (" + e.message + ")");
    }
    removeRunDependency("start pack");
  });
});
