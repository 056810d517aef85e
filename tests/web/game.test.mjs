// The web build played in headless Chromium on a phone-sized landscape screen with touch:
// load, rest, start, drag a piece home, pinch, rest, zoom and ask to leave by key, switch to
// Chinese and keep it and the records over a reload, the controls' size on a tablet.
// Needs build-web/site (scripts/web --build-only). Prints the page's bytes on the wire until
// the menu runs and its load-to-first-frame time.

import assert from "node:assert/strict";
import { existsSync, writeFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { builtSite, openPhone, startServer } from "./session.mjs";

const shots = process.env.TERRAGRID_SHOTS || "/tmp";
// The most a first visit may download (brotli on the wire), so that growth fails here.
const kFirstVisitBytes = 3.5e6;

let server, phone, page;

before(async () => {
  assert.ok(existsSync(builtSite + "index.html"),
            "build-web/site is built (scripts/web --build-only)");
  server = await startServer();
  phone = await openPhone();
  page = phone.page;
});

after(async () => {
  await phone?.close();
  server?.stop();
});

test("the page loads within its budgets and shows the menu", async () => {
  // The debug log reaches the console only when the page asks for it.
  await page.goto(server.origin + "?log");
  await phone.gameRuns();
  const firstFrameMs = await page.evaluate(() => window.terragrid.firstFrame());
  // What came before the menu's first frame, and everything with the later packs.
  const toMenu = await page.evaluate((end) => performance.getEntries()
      .filter((e) => e.transferSize !== undefined && e.responseEnd <= end)
      .reduce((sum, e) => sum + e.transferSize, 0), firstFrameMs);
  await page.evaluate(() => window.terragrid.assetsIn());
  const transferred = server.served.reduce((sum, answer) => sum + answer.bytes, 0);
  await phone.frames(4);
  console.log(`budget: ${(toMenu / 1e6).toFixed(3)} MB on the wire until the menu, ` +
              `${(transferred / 1e6).toFixed(3)} MB with every mode; first frame at ` +
              `${firstFrameMs.toFixed(0)} ms`);
  // The download is a size, the same on every machine; the first frame's time is only
  // reported here (timing belongs to the benchmarks), but a frame must have been drawn.
  assert.ok(transferred > 0 && transferred <= kFirstVisitBytes,
            `a first visit transfers ${transferred} bytes, more than ${kFirstVisitBytes}`);
  assert.ok(Number.isFinite(firstFrameMs) && firstFrameMs > 0, "the first frame was drawn");
  const s = await phone.state();
  assert.equal(s.screens.MENU, true);
  assert.equal(s.texts["MENU/BASIC"], "Start Puzzle", "an English browser starts in English");
  assert.ok(phone.logged.some((l) => l.startsWith("landscape lock: ")),
            "the landscape lock is asked for");
  await page.screenshot({ path: `${shots}/terragrid-web-menu.png` });
  // At rest the menu draws nothing, and steps only for its timers (a frame loop would step
  // some 120 frames).
  const rest = await phone.overIdle(2000);
  assert.equal(rest.drawn, 0, "the menu at rest drew frames");
  assert.ok(rest.stepped <= 10, `the menu at rest stepped ${rest.stepped} frames in 2 s`);
});

test("a tap starts a game and a touch drag snaps the piece home", async () => {
  await phone.tapButton("BASIC");
  let s = await phone.state();
  assert.equal(s.PiecesCount, 115);
  assert.equal(s.placed, 0);
  await phone.placePiece();
  s = await phone.state();
  assert.equal(s.placed, 1, "the piece snapped");
  assert.equal(s.CurrentCountry, 1, "the next piece is offered");
  await page.screenshot({ path: `${shots}/terragrid-web-snapped.png` });
});

test("a two-finger pinch zooms the map", async () => {
  const before = (await phone.state()).Scale;
  const [cx, cy] = await page.evaluate(() => [innerWidth / 2, innerHeight / 2]);
  await phone.touch("touchStart", [[cx - 40, cy]]);
  await phone.touch("touchStart", [[cx - 40, cy], [cx + 40, cy]]);
  for (let i = 1; i <= 10; ++i) {
    await phone.touch("touchMove", [[cx - 40 - 10 * i, cy], [cx + 40 + 10 * i, cy]]);
  }
  await phone.touch("touchEnd", []);
  const after = (await phone.state()).Scale;
  // The fingers went from 80 to 280 px apart: the map follows them, 3.5 times as large.
  assert.ok(Math.abs(after / before - 3.5) < 0.01, `Scale went from ${before} to ${after}`);
  await page.screenshot({ path: `${shots}/terragrid-web-pinched.png` });
  // Left alone, the board draws once a second, for its timer.
  await phone.frames(10);
  const rest = await phone.overIdle(3000);
  assert.ok(rest.drawn >= 2 && rest.drawn <= 4, `the board at rest drew ${rest.drawn} in 3 s`);
});

test("keys stand for their buttons: \"=\" zooms, Escape asks before leaving", async () => {
  const before = (await phone.state()).Scale;
  await page.keyboard.press("Equal");
  await phone.frames(4);
  assert.equal((await phone.state()).Scale, before + 20, "as the zoom-in button");
  await page.keyboard.press("Escape");
  await phone.frames(4);
  assert.equal((await phone.state()).leaveShown, true, "Escape is the return button");
  await page.screenshot({ path: `${shots}/terragrid-web-leave.png` });
  await page.keyboard.press("Escape");
  await phone.frames(4);
  assert.equal((await phone.state()).leaveShown, false, "asked, Escape keeps playing");
});

test("CN relabels in Chinese and a reload keeps it", async () => {
  // The game under way is left through the question the return button asks.
  await phone.tapButton("BUTTONRETURN");
  await phone.tapButton("BUTTONLEAVE");
  await phone.tapButton("BUTTONSETTING");
  await phone.tapButton("CN");
  let s = await phone.state();
  assert.equal(s.lang, "c");
  const chinese = s.texts["MENU/BASIC"];
  assert.notEqual(chinese, "Start Puzzle");
  assert.match(chinese, /[\u4e00-\u9fff]/, "the start button speaks Chinese");
  await phone.until(() => window.terragrid.state().pendingWrites === 0,
                    "the save to reach IndexedDB");
  // The whole-file writer's lock, exclusive creation and rename work on emscripten's files.
  const logged = phone.logged;
  assert.ok(logged.includes("save file: missing"), "the first start found no save file");
  assert.ok(!logged.some((l) => /^(save failed|records save failed|stale temporary files): /
                                   .test(l)),
            logged.filter((l) => / failed|stale/.test(l)).join("\n"));
  // The piece snapped at the first try went into records.xml, beside the save file.
  const firstTry = s.records.modes[0].firstTry;
  assert.equal(firstTry.length, 1, "the snapped piece is a first-try area");
  const before = logged.length;
  await page.reload();
  await phone.gameRuns();
  s = await phone.state();
  assert.equal(s.lang, "c", "the saved language survives the reload");
  assert.ok(!logged.slice(before).includes("scoreobj nothing"), "the save file is read back");
  assert.equal(s.texts["MENU/BASIC"], chinese);
  assert.deepEqual(s.records.modes[0].firstTry, firstTry, "records.xml survives the reload");
  assert.ok(!logged.slice(before).some((l) => /set aside|records: none yet/.test(l)),
            "records.xml is read back");
  await page.screenshot({ path: `${shots}/terragrid-web-reloaded.png` });
});

test("a CSS pixel is taken as 1/140 inch under a finger: a phone's controls keep their size, " +
     "a tablet's keep theirs in millimetres", async () => {
  const cssPixelsPerMm = 140 / 25.4;
  let s = await phone.state();
  assert.ok(Math.abs(s.pixelsPerMm - 3 * cssPixelsPerMm) < 0.01, `phone: ${s.pixelsPerMm}`);
  assert.equal(s.interfaceScale, 1);
  // A 9.7-inch tablet: 1024 x 768 CSS pixels at 2x, 132 of them an inch.
  const metrics = (width, height, deviceScaleFactor) =>
    phone.cdp.send("Emulation.setDeviceMetricsOverride",
                   { width, height, deviceScaleFactor, mobile: true });
  await metrics(1024, 768, 2);
  await phone.until(() => window.terragrid.state().screen[0] === 2048, "the tablet's screen");
  await phone.frames(4);
  s = await phone.state();
  assert.ok(Math.abs(s.pixelsPerMm - 2 * cssPixelsPerMm) < 0.01, `tablet: ${s.pixelsPerMm}`);
  const tabletPixelsPerMm = 2 * 132 / 25.4;
  const start = s.layout.find((e) => e.name === "MENU/BASIC");
  const menuButtons = s.layout.filter((e) => e.kind === "button" && e.name !== "MENU/BASIC");
  assert.ok(start && menuButtons.length > 0, "the menu's buttons are in the layout");
  for (const button of menuButtons) {
    const mm = (button.box[3] - button.box[1]) / tabletPixelsPerMm;
    assert.ok(mm >= 9 && mm <= 12, `${button.name} is ${mm.toFixed(1)} mm high`);
  }
  // Playwright's own screenshot would put its phone's metrics back first.
  const shot = await phone.cdp.send("Page.captureScreenshot");
  writeFileSync(`${shots}/terragrid-web-tablet-menu.png`, Buffer.from(shot.data, "base64"));
  await metrics(844, 390, 3);
  await page.setViewportSize({ width: 844, height: 390 });
  await phone.until(() => window.terragrid.state().interfaceScale === 1, "the phone again");
});

test("held upright, the page asks for the phone to be turned", async () => {
  const turn = page.locator("#turn");
  assert.equal(await turn.isVisible(), false);
  await page.setViewportSize({ width: 390, height: 844 });
  assert.equal(await turn.isVisible(), true);
  await page.screenshot({ path: `${shots}/terragrid-web-portrait.png` });
  await page.setViewportSize({ width: 844, height: 390 });
  assert.equal(await turn.isVisible(), false);
});

test("opened upright, then turned, a game of 17 lakes is finished by touch", async () => {
  await page.setViewportSize({ width: 390, height: 844 });
  const linesBefore = phone.logged.length;
  await page.goto(server.origin);
  await phone.gameRuns();
  assert.ok(!phone.logged.slice(linesBefore).some((l) => l.startsWith("landscape lock: ")),
            "without ?log the debug log stays off the console");
  await page.setViewportSize({ width: 844, height: 390 });
  await phone.frames(4);
  // The lakes' pictures are in: a tap does not wait for them.
  await page.evaluate(() => window.terragrid.assetsIn());
  for (const name of ["BUTTONSETTING", "BUTTONSETTING4HU", "BUTTONSETTINGRETURN", "BASIC"]) {
    await phone.tapButton(name);
  }
  let s = await phone.state();
  assert.equal(s.PiecesCount, 17);
  // The controls follow the turned screen: "+" sits by its right edge.
  const plus = await page.evaluate(() => window.terragrid.button("BUTTONPLUS"));
  assert.ok(plus[0] > 844 - 80, `"+" at x ${plus[0]} is by the right edge`);
  for (let placed = 1; placed <= 17; ++placed) {
    await phone.placeByTouch();
    s = await phone.state();
    assert.equal(s.placed, placed, `piece ${placed} snapped`);
  }
  assert.equal(s.CurrentCountry, -1, "the game is complete");
  assert.ok(s.texts["MAP/levelText"].length > 0, "the congratulation is shown");
  assert.ok(await page.evaluate(() => window.terragrid.button("BUTTONPLAYAGAIN")),
            "play again is offered");
  await page.screenshot({ path: `${shots}/terragrid-web-turned-finished.png` });
});
