// The wasm heap of the web build over RUNS visits of build-web/site (a fresh profile each):
// after the menu with every pack in, and after a whole game of the 115 countries played by
// touch, against at most 64 MiB; with the allocator's high water (what it has taken of the
// heap) and what is in use then.

import { openPhone, startServer } from "../../tests/web/session.mjs";

const runs = Number(process.argv[2] || 3);
const kMostHeapMiB = 64;
const figures = { menu: [], game: [] };
const server = await startServer();
const heapOf = async (phone) => {
  const s = await phone.state();
  return { heap: s.heapBytes / 2 ** 20, reached: s.heapReachedBytes / 2 ** 20,
           used: s.heapUsedBytes / 2 ** 20, state: s };
};
for (let run = 0; run < runs; ++run) {
  const phone = await openPhone();
  await phone.page.goto(server.origin);
  await phone.gameRuns();
  await phone.page.evaluate(() => window.terragrid.assetsIn());
  await phone.frames(10);
  figures.menu.push(await heapOf(phone));
  await phone.tapButton("BASIC");
  const pieces = (await phone.state()).PiecesCount;
  if (pieces !== 115) {
    throw new Error(`a fresh profile's game has ${pieces} pieces, not the 115 countries`);
  }
  for (let placed = 0; placed < pieces; ++placed) {
    await phone.placeByTouch();
  }
  await phone.frames(10);
  const game = await heapOf(phone);
  if (game.state.placed !== pieces || game.state.CurrentCountry !== -1) {
    throw new Error(`the game ended with ${game.state.placed} of ${pieces} pieces placed`);
  }
  figures.game.push(game);
  await phone.close();
}
server.stop();

const spread = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return `${sorted[0].toFixed(1)} / ${sorted[Math.floor(sorted.length / 2)].toFixed(1)} / ` +
         `${sorted.at(-1).toFixed(1)} MiB`;
};
console.log(`wasm heap, ${runs} visits (least / median / most), target at most ${kMostHeapMiB} MiB:`);
for (const [when, seen] of [["after the menu", figures.menu],
                            ["after a whole 115-country game", figures.game]]) {
  const most = Math.max(...seen.map((s) => s.heap));
  console.log(`  ${when}: heap ${spread(seen.map((s) => s.heap))} ` +
              `(${most <= kMostHeapMiB ? "met" : "MISSED"}), allocator's high water ` +
              `${spread(seen.map((s) => s.reached))}, in use ${spread(seen.map((s) => s.used))}`);
}
