// What the web tests share: the site's server, and a phone's page with touch, the game's
// state and a player's moves.

import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { launchPhone } from "./browser.mjs";

export const builtSite = new URL("../../build-web/site/", import.meta.url).pathname;
const serveScript = new URL("../../scripts/lib/serve-web.py", import.meta.url).pathname;

/**
 * scripts/lib/serve-web.py on `site`, on `port` (0: any free one). `served` collects one
 * {path, status, bytes} per answer, bytes as sent on the wire.
 */
export async function startServer(site = builtSite, port = 0) {
  const process = spawn("python3", [serveScript, site, String(port), "--log"]);
  const served = [];
  let rest = "";
  const origin = await new Promise((resolve, reject) => {
    process.stdout.on("data", (data) => {
      const lines = (rest + data).split("\n");
      rest = lines.pop();
      for (const line of lines) {
        const serving = /^serving .* on (http:\S+)/.exec(line);
        const answer = /^served (\S+) (\d+) (\d+)$/.exec(line);
        if (serving) {
          resolve(serving[1]);
        } else if (answer) {
          served.push({ path: answer[1], status: Number(answer[2]), bytes: Number(answer[3]) });
        }
      }
    });
    process.once("error", reject);
    process.once("exit", (code) => reject(new Error(`serve-web.py ended (${code})`)));
  });
  return { origin, served, stop: () => process.kill() };
}

/** A fresh phone profile with one page on it; its console lines collect in `logged`. */
export async function openPhone(locale) {
  const context = await launchPhone(locale);
  const page = context.pages()[0] || await context.newPage();
  const logged = [];
  page.on("console", (m) => logged.push(m.text()));
  const cdp = await context.newCDPSession(page);
  return new Phone(context, page, cdp, logged);
}

export class Phone {
  constructor(context, page, cdp, logged) {
    Object.assign(this, { context, page, cdp, logged });
  }

  close() {
    return this.context.close();
  }

  state() {
    return this.page.evaluate(() => window.terragrid.state());
  }

  frames(n = 2) {
    return this.page.evaluate((count) => new Promise((done) => {
      const next = (left) => (left === 0 ? done() : requestAnimationFrame(() => next(left - 1)));
      next(count);
    }), n);
  }

  /** The frames the game draws and steps over `ms` milliseconds with nothing done. */
  async overIdle(ms) {
    const before = await this.state();
    await new Promise((resolve) => setTimeout(resolve, ms));
    const after = await this.state();
    return { drawn: after.framesDrawn - before.framesDrawn,
             stepped: after.frames - before.frames };
  }

  /** Until `check(arg)` (which may be async) holds in the page, over reloads too. */
  async until(check, what, arg = null) {
    for (const end = Date.now() + 20000; Date.now() < end;) {
      if (await this.page.evaluate(check, arg).catch(() => false)) {
        return;
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.fail(`timed out waiting for ${what}`);
  }

  gameRuns() {
    return this.until(() => { const s = window.terragrid && window.terragrid.state();
                              return s && s.frames > 1; }, "the game's first frames");
  }

  /** Until the service worker has the whole build and serves this page. */
  offlineReady() {
    return this.until(() => navigator.serviceWorker.controller, "the service worker");
  }

  /** Touches through the DevTools protocol, which takes several fingers at once. */
  async touch(type, points, wait = 2) {
    await this.cdp.send("Input.dispatchTouchEvent",
                        { type, touchPoints: points.map(([x, y], i) => ({ x, y, id: i + 1 })) });
    await this.frames(wait);
  }

  /** A one-finger drag in `steps` moves, `wait` frames after each touch. */
  async drag(from, to, steps = 12, wait = 2) {
    await this.touch("touchStart", [from], wait);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await this.touch("touchMove",
                       [[from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]], wait);
    }
    await this.touch("touchEnd", [], wait);
  }

  async tapButton(name) {
    const at = await this.page.evaluate((n) => window.terragrid.button(n), name);
    assert.ok(at, `an active button ${name}`);
    await this.page.touchscreen.tap(at[0], at[1]);
    await this.frames(4);
  }

  /** Drags the offered piece onto its place, panning the map first if it lies off screen. */
  async placePiece() {
    let piece = await this.page.evaluate(() => window.terragrid.candidate());
    assert.ok(piece, "a candidate piece");
    if (!piece.placeable) {
      // Pan the map, from its middle, until the target is well inside the screen.
      const middle = await this.page.evaluate(() => [innerWidth / 2, innerHeight / 2]);
      await this.drag(middle, [middle[0] + (middle[0] - piece.targetPage[0]) * 0.8,
                               middle[1] + (middle[1] - piece.targetPage[1]) * 0.8]);
      piece = await this.page.evaluate(() => window.terragrid.candidate());
      assert.ok(piece.placeable, "the target can be reached after panning");
    }
    // While dragged, a piece is drawn 100 world units left of the point under the finger.
    const drop = await this.page.evaluate(([x, y]) => window.terragrid.worldToPage(x + 100, y),
                                          piece.target);
    await this.drag(piece.page, drop);
    await this.frames(6);
  }

  /** Places the current piece by touch as a finger can, panning the map first if need be. */
  /** Until the map stands still (a just-placed name's glide has ended). */
  mapStill() {
    return this.until(() => new Promise((done) => {
      const at = () => JSON.stringify(window.terragrid.state().MapNew);
      const before = at();
      setTimeout(() => done(at() === before), 80);
    }), "the map to stand still");
  }

  async placeByTouch() {
    for (let pans = 0; pans < 4; ++pans) {
      // Aimed at where the target is, not where a gliding map is taking it.
      await this.mapStill();
      const piece = await this.page.evaluate(() => window.terragrid.candidate());
      // While dragged, a piece is drawn 100 world units left of the point under the finger.
      const finger = await this.page.evaluate(([x, y]) => window.terragrid.worldToPage(x + 100, y),
                                              piece.target);
      const [w, h] = await this.page.evaluate(() => [innerWidth, innerHeight]);
      if (piece.placeable && finger[0] > 1 && finger[0] < w - 1 && finger[1] > 1 &&
          finger[1] < h - 1) {
        // Few, quick steps: the piece follows the finger's position, not its path.
        await this.drag(piece.page, finger, 3, 1);
        await this.frames(2);
        return;
      }
      // Drag the map from the middle so that the target comes well inside the screen.
      const middle = [w / 2, h / 2];
      const shift = [Math.max(-w / 3, Math.min(w / 3, middle[0] - 40 - piece.targetPage[0])),
                     Math.max(-h / 3, Math.min(h / 3, middle[1] - piece.targetPage[1]))];
      await this.drag(middle, [middle[0] + shift[0], middle[1] + shift[1]], 3, 1);
    }
    assert.fail("no on-screen drag reaches the target");
  }
}
