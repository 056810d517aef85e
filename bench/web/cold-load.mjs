// One figure line per measure over RUNS cold loads of build-web/site on a throttled line:
// when the loading screen is first painted, when its bar first moves, when the menu's
// first frame is drawn, and the bytes on the wire until then and with every mode; then, with
// every pack in, the frames drawn a second at rest on the menu and on a board (its timer
// ticking), against at most 2, and the wasm heap after each.

import { openPhone, startServer } from "../../tests/web/session.mjs";

const runs = Number(process.argv[2] || 5);
const figures = { paint: [], progress: [], menu: [], menuBytes: [], allBytes: [], restMenu: [],
                  restBoard: [], heapMenu: [], heapBoard: [], reachedMenu: [],
                  reachedBoard: [] };
const kRestSeconds = 5;
const server = await startServer();
for (let run = 0; run < runs; ++run) {
  const phone = await openPhone();
  await phone.cdp.send("Network.enable");
  await phone.cdp.send("Network.emulateNetworkConditions", {
    offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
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
  const seen = await phone.page.evaluate(async () => {
    const menu = await window.terragrid.firstFrame();
    const paint = performance.getEntriesByName("first-contentful-paint")[0];
    const bytes = performance.getEntries()
        .filter((e) => e.transferSize !== undefined && e.responseEnd <= menu)
        .reduce((sum, e) => sum + e.transferSize, 0);
    await window.terragrid.assetsIn();
    return { paint: paint ? paint.startTime : NaN, progress: window.progressAt, menu, bytes };
  });
  figures.paint.push(seen.paint);
  figures.progress.push(seen.progress);
  figures.menu.push(seen.menu);
  figures.menuBytes.push(seen.bytes / 1e6);
  figures.allBytes.push(server.served.reduce((sum, a) => sum + a.bytes, 0) / 1e6);
  await phone.frames(10);
  figures.restMenu.push((await phone.overIdle(kRestSeconds * 1000)).drawn / kRestSeconds);
  let state = await phone.state();
  figures.heapMenu.push(state.heapBytes / 2 ** 20);
  figures.reachedMenu.push(state.heapReachedBytes / 2 ** 20);
  await phone.tapButton("BASIC");
  await phone.frames(10);
  figures.restBoard.push((await phone.overIdle(kRestSeconds * 1000)).drawn / kRestSeconds);
  state = await phone.state();
  figures.heapBoard.push(state.heapBytes / 2 ** 20);
  figures.reachedBoard.push(state.heapReachedBytes / 2 ** 20);
  await phone.close();
}
server.stop();

const line = (name, values, unit) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const digits = unit === "ms" ? 0 : unit === "MB" ? 3 : 1;
  console.log(`${name.padEnd(40)} min ${sorted[0].toFixed(digits)}  median ` +
              `${at(0.5).toFixed(digits)}  max ${sorted.at(-1).toFixed(digits)} ${unit}`);
};
console.log(`cold loads at 10 Mbit/s, 40 ms, 4x CPU (${runs} runs):`);
line("loading screen painted", figures.paint, "ms");
line("progress bar first moves", figures.progress, "ms");
line("menu's first frame", figures.menu, "ms");
line("on the wire until the menu", figures.menuBytes, "MB");
line("on the wire with every mode", figures.allBytes, "MB");
line("frames drawn a second at rest, menu", figures.restMenu, "(at most 2)");
line("frames drawn a second at rest, board", figures.restBoard, "(at most 2)");
line("wasm heap after the menu (at most 64)", figures.heapMenu, "MiB");
line("  of which the allocator reached", figures.reachedMenu, "MiB");
line("wasm heap on a board (at most 64)", figures.heapBoard, "MiB");
line("  of which the allocator reached", figures.reachedBoard, "MiB");
