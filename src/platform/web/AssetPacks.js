// The browser side of WebAssetPacks.cpp: fetches the packs one at a time (with the page's
// loader, page.html), the most wanted first, unpacks each into the assets folder as it comes
// in (once the next is asked for), and shows the loading screen over the game while a pack
// the game waits for is still on its way.

mergeInto(LibraryManager.library, {
  $assetPacks: {packs: [], queue: [], busy: false, waitingFor: [], shown: false,
                allIn: false},

  // `table` is JSON {packs: [{url, bytes}], order: [index, ...]}; `arrived(self, index)` is
  // a function pointer (an index into the wasm function table), called as each pack is in.
  webPacksBegin__deps: ["$assetPacks"],
  webPacksBegin: function(tableText, dirText, arrived, self) {
    const dir = UTF8ToString(dirText);
    const table = JSON.parse(UTF8ToString(tableText));
    // The next start's loader fetches this mode's packs while the program starts.
    try {
      if (table.mode !== undefined) {
        localStorage.setItem("terragrid-mode", String(table.mode));
      }
    } catch (e) {
      // Storage refused: the next start fetches the first mode's packs early.
    }
    assetPacks.packs = table.packs.map((p) => Object.assign(p, {received: 0, done: false}));
    assetPacks.queue = table.order;
    // Touches the loading screen only while the game waits, and once when it stops.
    const show = () => {
      const waited = assetPacks.waitingFor.map((i) => assetPacks.packs[i]);
      if (waited.length === 0 && !assetPacks.shown) {
        return;
      }
      assetPacks.shown = waited.length > 0;
      const whole = waited.reduce((sum, p) => sum + p.bytes, 0);
      const got = waited.reduce((sum, p) => sum + (p.done ? p.bytes : p.received), 0);
      Module.terragridShowLoading(waited.length ? got / whole : null, true);
    };
    assetPacks.show = show;
    const allInYet = () => {
      if (!assetPacks.allIn && assetPacks.packs.every((p) => p.done)) {
        assetPacks.allIn = true;
        Module.terragridAllAssetsIn();
      }
    };
    const next = async () => {
      if (assetPacks.busy) {
        return;
      }
      if (assetPacks.queue.length === 0) {
        allInYet();
        return;
      }
      assetPacks.busy = true;
      const index = assetPacks.queue.shift();
      const pack = assetPacks.packs[index];
      const onBytes = (n) => {
        pack.received += n;
        show();
      };
      let bytes;
      try {
        // A pack the page's loader began to fetch is taken over with what it has received.
        const early = (await Module.terragridEarlyPacks || {})[pack.url];
        if (early && !early.taken) {
          early.taken = true;
          onBytes(early.received);
          early.onBytes = onBytes;
          bytes = await early.bytes;
        } else {
          bytes = await Module.terragridFetchBytes(pack.url, onBytes);
        }
      } catch (e) {
        // Offline or refused: asked again after a pause, behind the others.
        Module.terragridLog("assets: cannot fetch " + pack.url + " (" + e.message + ")");
        pack.received = 0;
        assetPacks.busy = false;
        setTimeout(() => { assetPacks.queue.push(index); next(); }, 3000);
        return;
      }
      assetPacks.busy = false;
      next();
      // Unpacked, and the game told, in a task of its own: the next pack's request (this
      // loader's or the page's) goes out first, and the line does not idle meanwhile.
      setTimeout(() => {
        try {
          Module.terragridUnpack(bytes, dir);
        } catch (e) {
          // Counted as in: the game then logs each file it misses and keeps running.
          Module.terragridLog("assets: damaged pack " + pack.url + " (" + e.message + ")");
        }
        pack.done = true;
        wasmTable.get(arrived)(self, index);
        show();
        allInYet();
      });
    };
    next();
  },

  // Puts pack `index` at the head of the queue.
  webPacksHurry__deps: ["$assetPacks"],
  webPacksHurry: function(index) {
    const queue = assetPacks.queue;
    if (queue.includes(index)) {
      queue.splice(queue.indexOf(index), 1);
      queue.unshift(index);
    }
  },

  // `indices` is JSON [index, ...] of the packs the game waits for; [] when it waits for none.
  webPacksShowWaiting__deps: ["$assetPacks"],
  webPacksShowWaiting: function(indicesText) {
    const text = UTF8ToString(indicesText);
    if (text !== JSON.stringify(assetPacks.waitingFor)) {
      assetPacks.waitingFor = JSON.parse(text);
      assetPacks.show();
    }
  },
});
