// Headless Chromium for the web tests: the Debian chromium found on PATH, driven by
// playwright-core, with a phone held in landscape.

import { execFileSync } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

/** The chromium executable on PATH, or null. */
export function chromiumOnPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this name
    }
  }
  return null;
}

/** A phone-sized landscape context with touch, in a fresh profile; `locale` is its language. */
export async function launchPhone(locale = "en-US") {
  // A persistent context gives the fresh profile its own folder; the browser's network
  // features stay off, as the machine reaches nothing but the page's server.
  const context = await chromium.launchPersistentContext(
      mkdtempSync(join(tmpdir(), "terragrid-chromium-")), {
        executablePath: chromiumOnPath(),
        headless: true,
        args: ["--headless", "--enable-unsafe-swiftshader", "--disable-gpu", "--disable-quic",
               "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync"],
        viewport: { width: 844, height: 390 },
        deviceScaleFactor: 3,
        hasTouch: true,
        isMobile: true,
        locale,
      });
  return context;
}
