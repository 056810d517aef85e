// The web build as a phone app: its manifest and icons, the service worker that keeps the
// build for starts without a network, a repeat visit that costs almost nothing on the wire,
// a new build that takes over at the next start (a reload too), the loading screen on a slow
// line, and a mode whose pictures and sounds are still on their way. Needs build-web/site.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { builtSite, openPhone, startServer } from "./session.mjs";

const root = new URL("../../", import.meta.url).pathname;
const work = mkdtempSync(join(tmpdir(), "terragrid-app-"));
const live = join(work, "live");

/** The build's id, as its page names it. */
const buildIdOf = (site) =>
  /"id":"([0-9a-f]+)"/.exec(readFileSync(join(site, "index.html"), "utf8"))[1];

/** Serves `site` from now on, in place of what the live folder held. */
function putLive(site) {
  for (const name of readdirSync(live)) {
    rmSync(join(live, name));
  }
  cpSync(site, live, { recursive: true });
}

const wireBytes = (served) => served.reduce((sum, answer) => sum + answer.bytes, 0);

let server, phone;

before(async () => {
  assert.ok(existsSync(builtSite + "index.html"),
            "build-web/site is built (scripts/web --build-only)");
  cpSync(builtSite, live, { recursive: true });
  server = await startServer(live);
  phone = await openPhone();
});

after(async () => {
  await phone?.close();
  server?.stop();
  rmSync(work, { recursive: true, force: true });
});

test("the manifest is valid, its icons have the sizes it names and the worker takes the page",
     async () => {
  await phone.page.goto(server.origin);
  await phone.gameRuns();
  await phone.offlineReady();
  const worker = await phone.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return { script: registration.active.scriptURL, scope: registration.scope };
  });
  assert.equal(worker.script, server.origin + "sw.js");
  assert.equal(worker.scope, server.origin);

  // Through the page, as the browser reads them when it offers to install the app.
  const app = await phone.page.evaluate(async () => {
    const href = document.querySelector("link[rel=manifest]").href;
    const manifest = await (await fetch(href)).json();
    const icons = [];
    for (const icon of manifest.icons) {
      const response = await fetch(new URL(icon.src, href));
      const picture = await createImageBitmap(await response.blob());
      icons.push({ type: response.headers.get("content-type"),
                   size: `${picture.width}x${picture.height}` });
    }
    return { href, manifest, icons };
  });
  const manifest = app.manifest;
  assert.equal(manifest.name, "Terragrid");
  assert.ok(manifest.short_name);
  assert.equal(manifest.display, "fullscreen");
  assert.equal(manifest.orientation, "landscape");
  assert.equal(new URL(manifest.start_url, app.href).href, server.origin);
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
  assert.deepEqual(manifest.icons.map((i) => i.sizes).sort(), ["192x192", "512x512"]);
  manifest.icons.forEach((icon, i) => {
    assert.deepEqual(app.icons[i], { type: icon.type, size: icon.sizes }, icon.src);
  });
});

/** The files of a pack of the built site, by path. */
function packFiles(name) {
  const bytes = readFileSync(join(builtSite, name));
  const headerLength = bytes.readUInt32LE(0);
  const files = new Map();
  let at = 4 + headerLength;
  for (const [path, length] of JSON.parse(bytes.subarray(4, at)).files) {
    files.set(path, bytes.subarray(at, at += length));
  }
  return files;
}

test("the start pack holds the menu's click alone of the sounds and the world pictures' coarse " +
     "levels; a mode's names and its pieces' full detail come in packs of their own, which it " +
     "plays on without, and its other sounds and its pieces' coarse levels in packs that it " +
     "waits for", () => {
  const startName = readdirSync(builtSite).find((name) => /^start\.[0-9a-f]{12}\.pack$/.test(name));
  const start = packFiles(startName);
  assert.deepEqual([...start.keys()].filter((path) => path.startsWith("sounds/")),
                   ["sounds/switch.ogg"]);
  const sounds = JSON.parse(start.get("manifest.json")).sounds;
  const packs = JSON.parse(start.get("packs.json")).packs;
  const packOf = (file) => packs.filter((pack) => pack.files.includes(file));
  for (const [path, entry] of Object.entries(sounds)) {
    const [, mode] = /^(\d+)\//.exec(path) || [];
    if (entry.file === "sounds/switch.ogg") {
      continue;
    }
    const holders = packOf(entry.file);
    assert.equal(holders.length, 1, entry.file + " is in one pack");
    const bank = /^sounds\/(\d+)\/names\.ogg$/.exec(entry.file);
    if (bank) {
      assert.equal(holders[0].name, "mode" + bank[1] + "-voices", entry.file);
      const own = Number(bank[1]);
      assert.ok(holders[0].uses.includes(own) && !holders[0].modes.includes(own),
                path + " is used by its mode, which does not wait for it");
    } else if (mode !== undefined) {
      assert.ok(holders[0].modes.includes(Number(mode)), path + " waits for " + holders[0].name);
    }
  }
  const manifest = JSON.parse(start.get("manifest.json"));
  assert.ok(start.has(manifest.menuFont) && !start.has(manifest.font), "the menu's font alone");
  assert.deepEqual(packOf(manifest.font).map((pack) => pack.name), ["shared"]);
  const pictures = manifest.pictures;
  for (const name of ["map_red", "hint_world"]) {
    assert.ok(start.has(pictures[name].coarse), name + "'s coarse level comes with the menu");
    const [detail] = packOf(pictures[name].file);
    assert.deepEqual(detail.modes, [], name + " in full detail is waited for by no mode");
  }
  for (const [path, entry] of Object.entries(pictures)) {
    const [, mode] = /^(\d+)\//.exec(path) || [];
    if (mode === undefined || !entry.coarse) {
      continue;
    }
    const [levelPack] = packOf(entry.coarse);
    assert.ok(levelPack.modes.includes(Number(mode)), path + "'s coarse level is waited for");
    const [detail] = packOf(entry.file);
    assert.ok(/^mode\d+-detail$/.test(detail.name) && detail.uses.includes(Number(mode)) &&
              !detail.modes.includes(Number(mode)), path + "'s full detail is not waited for");
  }
  const shared = packs.find((pack) => pack.name === "shared").files;
  assert.ok(shared.includes(sounds["3OK"].file) && shared.includes(sounds["3hakusyu"].file));
});

test("a repeat visit sends under 50 KB on the wire", async () => {
  server.served.length = 0;
  await phone.page.reload();
  await phone.gameRuns();
  await phone.frames(30);
  const bytes = wireBytes(server.served);
  console.log(`budget: repeat visit ${bytes} bytes on the wire in ${server.served.length} answers`);
  assert.ok(bytes < 50000, `${bytes} bytes: ${JSON.stringify(server.served)}`);
});

test("offline, a reload starts the game and a piece can be placed", async () => {
  await phone.context.setOffline(true);
  try {
    await phone.page.reload();
    await phone.gameRuns();
    await phone.tapButton("BASIC");
    assert.equal((await phone.state()).PiecesCount, 115);
    await phone.placePiece();
    assert.equal((await phone.state()).placed, 1, "the piece snapped");
  } finally {
    await phone.context.setOffline(false);
  }
});

test("a new build served to a page that has the old one runs, whole, from the next reload",
     async () => {
  // The new build: the same program over a changed scene file, so its page, worker and start
  // pack differ from the old one's and its mode packs are the same files.
  const assets = join(work, "assets");
  cpSync(join(root, "assets"), assets, { recursive: true });
  appendFileSync(join(assets, "scene.json"), "\n");
  const next = join(work, "next");
  execFileSync("python3", [join(root, "src/platform/web/make-site.py"),
                           "--program", join(root, "build-web/program"), "--assets", assets,
                           "--page", join(root, "src/platform/web/page.html"),
                           "--worker", join(root, "src/platform/web/ServiceWorker.js"),
                           "--out", next]);
  const oldId = buildIdOf(live);
  const newId = buildIdOf(next);
  assert.notEqual(newId, oldId);
  const oldFiles = new Set(readdirSync(live));
  const newFiles = new Set(readdirSync(next));
  putLive(next);

  // This start still runs the old build; it asks for the new one to be fetched behind it.
  await phone.page.reload();
  await phone.gameRuns();
  assert.equal(await phone.page.evaluate(() => window.terragrid.build.id), oldId);
  await phone.page.evaluate(() => window.terragrid.assetsIn());

  // Its check found the new build, which is fetched whole behind it and waits.
  await phone.until(async () => !!(await navigator.serviceWorker.getRegistration()).waiting,
                    "the new build, waiting");

  // The next start, a reload of the same tab, runs the new one, every file of it, from the
  // worker's cache.
  server.served.length = 0;
  await phone.page.reload();
  await phone.until((id) => window.terragrid && window.terragrid.build.id === id,
                    "the new build", newId);
  await phone.gameRuns();
  await phone.tapButton("BASIC");
  assert.equal((await phone.state()).PiecesCount, 115);
  const loaded = await phone.page.evaluate(() => performance.getEntriesByType("resource")
      .map((entry) => new URL(entry.name).pathname.slice(1)));
  const strays = loaded.filter((name) => !newFiles.has(name));
  assert.deepEqual(strays, [], "every file the page loaded is the new build's");
  assert.ok(loaded.some((name) => !oldFiles.has(name)), "the new build's own files are used");
  const caches = await phone.page.evaluate(() => caches.keys());
  assert.deepEqual(caches, ["terragrid-" + newId], "the old build's cache is gone");
  assert.deepEqual(server.served.filter((answer) => answer.path !== "/sw.js"), [],
                   "nothing but the worker's check goes over the wire");
});

test("on a slow line the loading screen shows from the start in the device's language and " +
     "its progress rises", async () => {
  const cold = await openPhone("zh-CN");
  try {
    // 10 Mbit/s with 40 ms round trips, and a phone's slower processor.
    await cold.cdp.send("Network.enable");
    await cold.cdp.send("Network.emulateNetworkConditions", {
      offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
    await cold.cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await cold.page.addInitScript(() => {
      window.progressSeen = [];
      const look = () => {
        const bar = document.querySelector("#loading .track");
        const screen = document.getElementById("loading");
        if (bar && !screen.hidden) {
          window.progressSeen.push(Number(bar.getAttribute("aria-valuenow")));
          window.wordsSeen = screen.querySelector(".what").textContent;
        }
        if (!(window.terragrid && window.terragrid.state())) {
          setTimeout(look, 10);
        }
      };
      look();
    });
    await cold.page.goto(server.origin);
    await cold.gameRuns();
    const seen = await cold.page.evaluate(() => window.progressSeen);
    assert.equal(await cold.page.evaluate(() => window.wordsSeen), "正在加载…");
    assert.ok(seen.length > 0, "the loading screen was shown");
    assert.ok(seen.every((p, i) => i === 0 || p >= seen[i - 1]), `never falls: ${seen}`);
    assert.ok(new Set(seen).size >= 3, `rises in steps: ${[...new Set(seen)]}`);
    assert.ok(seen.at(-1) >= 90, `nearly full before the menu: ${seen.at(-1)}`);
    assert.equal(await cold.page.locator("#loading").isVisible(), false,
                 "gone once the menu is drawn");
  } finally {
    await cold.close();
  }
});

test("input waits behind the loading screen while the chosen mode is on its way; a damaged " +
     "pack is logged and the game plays on", async () => {
  const fresh = await openPhone();
  let letLakesThrough;
  const lakesHeld = new Promise((resolve) => { letLakesThrough = resolve; });
  try {
    await fresh.page.route(/\/mode4\.[0-9a-f]+\.pack$/, async (route) => {
      await lakesHeld;
      await route.continue();
    });
    await fresh.page.route(/\/mode7\.[0-9a-f]+\.pack$/,
                           (route) => route.fulfill({ status: 200, body: "not a pack" }));
    // The debug log reaches the console only when the page asks for it.
    await fresh.page.goto(server.origin + "?log");
    await fresh.gameRuns();
    await fresh.tapButton("BUTTONSETTING");
    await fresh.tapButton("BUTTONSETTING4HU");
    await fresh.tapButton("BUTTONSETTINGRETURN");
    await fresh.frames(10);
    let s = await fresh.state();
    assert.equal(s.mode, 4);
    assert.equal(s.screens.SETTING, true, "the tap waits while the lakes are on their way");
    const screen = fresh.page.locator("#loading.over");
    assert.equal(await screen.isVisible(), true, "the loading screen is over the game");

    letLakesThrough();
    await fresh.until(() => window.terragrid.state().screens.SETTING === false,
                      "the held tap to take effect");
    assert.equal(await screen.isVisible(), false);
    await fresh.tapButton("BASIC");
    s = await fresh.state();
    assert.equal(s.PiecesCount, 17);
    assert.ok(s.candidate, "a lake piece is offered");
    assert.deepEqual(fresh.logged.filter((l) => l.includes("is still on its way")), [],
                     "nothing was looked up before it arrived");
    const damaged = (l) => /^assets: damaged pack mode7\.\w+\.pack \(/.test(l);
    for (let tries = 0; tries < 200 && !fresh.logged.some(damaged); ++tries) {
      await fresh.frames(5);
    }
    assert.ok(fresh.logged.some(damaged), "the damaged pack is logged");
    await fresh.placePiece();
    assert.equal((await fresh.state()).placed, 1, "the game plays on");
  } finally {
    await fresh.close();
  }
});

test("while the full detail is on its way the menu and a board show the coarse levels of the " +
     "world pictures and of the pieces; the detail is taken in place and the piece's target " +
     "stays; pieces whose detail comes damaged play on at their coarse levels", async () => {
  const fresh = await openPhone();
  let letDetailThrough;
  const detailHeld = new Promise((resolve) => { letDetailThrough = resolve; });
  try {
    await fresh.page.route(/\/(detail|mode0-detail)\.[0-9a-f]+\.pack$/, async (route) => {
      await detailHeld;
      if (/mode0-detail/.test(route.request().url())) {
        await route.fulfill({ status: 200, body: "not a pack" });
      } else {
        await route.continue();
      }
    });
    await fresh.page.goto(server.origin + "?log");
    await fresh.gameRuns();
    assert.equal((await fresh.state()).picturesAtCoarseLevel, 2, "the map and the menu's world");
    await fresh.tapButton("BASIC");
    await fresh.until(() => window.terragrid.candidate() &&
                            document.getElementById("loading").hidden, "a board to play");
    await fresh.placePiece();
    await fresh.placePiece();
    assert.ok((await fresh.state()).picturesAtCoarseLevel > 2, "and the pieces offered so far");
    const coarse = await fresh.page.evaluate(() => window.terragrid.candidate());
    const drawn = (await fresh.state()).framesDrawn;

    letDetailThrough();
    await fresh.until(() => window.terragrid.state().picturesAtCoarseLevel === 0,
                      "the full detail to be taken");
    await fresh.frames(4);
    assert.ok((await fresh.state()).framesDrawn > drawn, "the board is drawn again in detail");
    assert.deepEqual(await fresh.page.evaluate(() => window.terragrid.candidate()), coarse);
    assert.ok(fresh.logged.some((l) => /^assets: 0\/\d+ stays at its coarse level$/.test(l)),
              "a piece whose detail is damaged says so");
    await fresh.placePiece();
    assert.equal((await fresh.state()).placed, 3, "and plays on");
  } finally {
    await fresh.close();
  }
});

test("the packs the saved mode waits for are fetched from when the program starts, before " +
     "the menu's first frame; each start names its mode for the next", async () => {
  const fresh = await openPhone();
  try {
    await fresh.page.goto(server.origin);
    await fresh.gameRuns();
    const seen = await fresh.page.evaluate(async () => {
      const menu = await window.terragrid.firstFrame();
      const mode0 = performance.getEntries().find((e) => /\/mode0\.[0-9a-f]+\.pack$/.test(e.name));
      return { menu, asked: mode0 && mode0.startTime, saved: localStorage.getItem("terragrid-mode") };
    });
    assert.ok(seen.asked < seen.menu, `mode 0's pack asked at ${seen.asked} ms, the menu at ${seen.menu}`);
    assert.equal(seen.saved, "0");
    await fresh.tapButton("BUTTONSETTING");
    await fresh.tapButton("BUTTONSETTING4HU");
    await fresh.tapButton("BUTTONSETTINGRETURN");
    await fresh.page.evaluate(() => window.terragrid.assetsIn());
    await fresh.until(() => window.terragrid.state().pendingWrites === 0, "the save written");
    await fresh.page.reload();
    await fresh.gameRuns();
    assert.equal(await fresh.page.evaluate(() => localStorage.getItem("terragrid-mode")), "4");
  } finally {
    await fresh.close();
  }
});
