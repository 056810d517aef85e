// The browser's XML record backend (DOMParser, XMLSerializer) against the native one
// (pugixml) on one table of records and documents, xml-cases.json: every write must give
// the same bytes, every read accept or reject alike and give the same fields or tree.
// Needs build-web/web-tests (scripts/web --build-only) and build/tests/web/xml-case-results.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { test } from "node:test";
import { launchPhone } from "./browser.mjs";

const root = new URL("../../", import.meta.url).pathname;
const casesFile = root + "tests/web/xml-cases.json";
const nativeRunner = process.env.TERRAGRID_XML_CASE_RESULTS ||
                     root + "build/tests/web/xml-case-results";
const webTests = root + "build-web/web-tests/";

async function browserResults(cases) {
  const context = await launchPhone();
  try {
    const page = context.pages()[0] || await context.newPage();
    // The module is served from disk under a made-up origin; nothing goes to a network.
    await page.route("http://xml.test/**", (route) => {
      const file = new URL(route.request().url()).pathname.slice(1);
      if (file === "") {
        return route.fulfill({ contentType: "text/html", body:
            "<script>var Module = { onRuntimeInitialized: () => { window.ready = true; } };" +
            "</script><script src='xml-cases.js'></script>" });
      }
      return route.fulfill({ path: webTests + file,
                             contentType: file.endsWith(".wasm") ? "application/wasm"
                                                                 : "text/javascript" });
    });
    await page.goto("http://xml.test/");
    await page.waitForFunction(() => window.ready === true, null, { timeout: 15000 });
    return JSON.parse(await page.evaluate(
        (text) => Module.ccall("xmlCaseResultsJson", "string", ["string"], [text]), cases));
  } finally {
    await context.close();
  }
}

test("both XML backends write and read the same files", async () => {
  assert.ok(existsSync(nativeRunner), `the native runner is built (${nativeRunner})`);
  assert.ok(existsSync(webTests + "xml-cases.js"), "the web runner is built (scripts/web)");
  const cases = readFileSync(casesFile, "utf8");
  const native = JSON.parse(execFileSync(nativeRunner, [casesFile], { encoding: "utf8" }));
  const web = await browserResults(cases);

  // The save file itself, byte for byte, as the game writes it.
  assert.equal(native.writes.save_record,
               '<?xml version="1.0" encoding="utf-8"?>\n<userData ' +
               'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" ' +
               'xmlns:xsd="http://www.w3.org/2001/XMLSchema">\n  <lang>c</lang>\n' +
               "  <mode>3</mode>\n</userData>\n");
  for (const [name, written] of Object.entries(native.writes)) {
    assert.equal(web.writes[name], written, `write ${name}`);
  }
  for (const [name, read] of Object.entries(native.reads)) {
    assert.deepEqual(web.reads[name], read, `read ${name}`);
  }
  // Whole trees, as records.xml is read: a newer version's elements and attributes too.
  assert.equal(native.treeReads.newer_version.accepted, true);
  for (const [name, read] of Object.entries(native.treeReads)) {
    assert.deepEqual(web.treeReads[name], read, `tree read ${name}`);
  }
});

test("documents that only pugixml's leniency accepts are refused in the browser", async () => {
  // pugixml takes a bare "&", an unknown entity, a second root element and an undeclared
  // prefix; DOMParser, a conforming parser, refuses them. The game never writes any of
  // them, and a refused save file is replaced by a new one, as every damaged file is.
  const cases = readFileSync(casesFile, "utf8");
  const native = JSON.parse(execFileSync(nativeRunner, [casesFile], { encoding: "utf8" }));
  const web = await browserResults(cases);
  for (const name of Object.keys(native.lenientReads)) {
    assert.equal(native.lenientReads[name].accepted, true, `native reads ${name}`);
    assert.equal(web.lenientReads[name].accepted, false, `the browser refuses ${name}`);
  }
});
