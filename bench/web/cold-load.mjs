// Cold loads of build-web/site on two throttled phone lines, RUNS each in a fresh profile,
// one figure line per measure (min, median, max). On each line: when the loading screen is
// first painted, when its bar first moves, when the menu's first frame is drawn; start is
// then tapped at once, and the board counts as playable when a piece is offered with no
// loading screen over it; the bytes on the wire until each, and with every mode. On the
// first line, with every pack in: the frames drawn a second at rest on a board (its timer
// ticking) and, after a reload, on the menu, against at most 2, and the wasm heap after each.

import { openPhone, startServer } from "../../tests/web/session.mjs";

const runs = Number(process.argv[2] || 5);
const lines = [
  { name: "10 Mbit/s, 40 ms, 4x CPU", bitsPerSecond: 10e6, latency: 40, atRest: true },
  { name: "slow 4G: 1.6 Mbit/s, 150 ms, 4x CPU", bitsPerSecond: 1.6e6, latency: 150 },
];
const kRestSeconds = 5;
const server = await startServer();

const line = (name, values, unit) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const digits = unit.startsWith("ms") ? 0 : unit.startsWith("MB") ? 3 : 1;
  console.log(`${name.padEnd(40)} min ${sorted[0].toFixed(digits)}  median ` +
              `${at(0.5).toFixed(digits)}  max ${sorted.at(-1).toFixed(digits)} ${unit}`);
};

/** Until `check` holds in the page, polled every 5 ms; resolves with performance.now(). */
const whenInPage = (page, check) => page.evaluate(`new Promise((done) => {
  const look = () => ((${check})() ? done(performance.now()) : setTimeout(look, 5));
  look();
})`);

/** What the page fetched and ended by `ms` (performance.now()), in MB on the wire. */
const bytesBy = (page, ms) => page.evaluate((end) => performance.getEntries()
    .filter((e) => e.transferSize !== undefined && e.responseEnd <= end)
    .reduce((sum, e) => sum + e.transferSize, 0) / 1e6, ms);

for (const profile of lines) {
  const figures = { paint: [], progress: [], menu: [], menuBytes: [], board: [],
                    boardBytes: [], allBytes: [], restMenu: [], restBoard: [], heapMenu: [],
                    heapBoard: [], reachedMenu: [], reachedBoard: [] };
  for (let run = 0; run < runs; ++run) {
    const phone = await openPhone();
    await phone.cdp.send("Network.enable");
    const bytesPerSecond = profile.bitsPerSecond / 8;
    await phone.cdp.send("Network.emulateNetworkConditions", {
      offline: false, latency: profile.latency, downloadThroughput: bytesPerSecond,
      uploadThroughput: bytesPerSecond });
    await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await phone.page.addInitScript(() => {
      const look = () => {
        const bar = document.querySelector("#loading .track");
        if (bar && Number(bar.getAttribute("aria-valuenow")) > 0) {
          window.progressAt = performance.now();
        } else {
          setTimeout(look, 5);
        }
      };
      look();
    });
    server.served.length = 0;
    await phone.page.goto(server.origin);
    await phone.gameRuns();
    const menu = await phone.page.evaluate(() => window.terragrid.firstFrame());
    figures.menu.push(menu);
    figures.menuBytes.push(await bytesBy(phone.page, menu));
    const seen = await phone.page.evaluate(() => {
      const paint = performance.getEntriesByName("first-contentful-paint")[0];
      return { paint: paint ? paint.startTime : NaN, progress: window.progressAt };
    });
    figures.paint.push(seen.paint);
    figures.progress.push(seen.progress);

    await phone.tapButton("BASIC");
    const board = await whenInPage(phone.page, () => window.terragrid.candidate() &&
                                                     document.getElementById("loading").hidden);
    figures.board.push(board);
    figures.boardBytes.push(await bytesBy(phone.page, board));
    await phone.page.evaluate(() => window.terragrid.assetsIn());
    figures.allBytes.push(server.served.reduce((sum, a) => sum + a.bytes, 0) / 1e6);

    if (profile.atRest) {
      await phone.frames(10);
      figures.restBoard.push((await phone.overIdle(kRestSeconds * 1000)).drawn / kRestSeconds);
      let state = await phone.state();
      figures.heapBoard.push(state.heapBytes / 2 ** 20);
      figures.reachedBoard.push(state.heapReachedBytes / 2 ** 20);
      // The menu at rest, on a start with every pack in the browser's cache.
      await phone.page.reload();
      await phone.gameRuns();
      await phone.page.evaluate(() => window.terragrid.assetsIn());
      await phone.frames(10);
      figures.restMenu.push((await phone.overIdle(kRestSeconds * 1000)).drawn / kRestSeconds);
      state = await phone.state();
      figures.heapMenu.push(state.heapBytes / 2 ** 20);
      figures.reachedMenu.push(state.heapReachedBytes / 2 ** 20);
    }
    await phone.close();
  }

  console.log(`cold loads at ${profile.name} (${runs} runs):`);
  const report = [
    ["loading screen painted", "paint", "ms"],
    ["progress bar first moves", "progress", "ms"],
    ["menu's first frame", "menu", "ms"],
    ["on the wire until the menu", "menuBytes", "MB"],
    ["board playable, start tapped at the menu", "board", "ms"],
    ["on the wire until the board", "boardBytes", "MB"],
    ["on the wire with every mode", "allBytes", "MB"],
  ];
  const atRest = [
    ["frames drawn a second at rest, menu", "restMenu", "(at most 2)"],
    ["frames drawn a second at rest, board", "restBoard", "(at most 2)"],
    ["wasm heap after the menu (at most 64)", "heapMenu", "MiB"],
    ["  of which the allocator reached", "reachedMenu", "MiB"],
    ["wasm heap on a board (at most 64)", "heapBoard", "MiB"],
    ["  of which the allocator reached", "reachedBoard", "MiB"],
  ];
  for (const [name, key, unit] of profile.atRest ? [...report, ...atRest] : report) {
    line(name, figures[key], unit);
  }
}
server.stop();
