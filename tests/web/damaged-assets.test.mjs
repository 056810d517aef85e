// The web build with a damaged font and a damaged sound in its start pack: each is logged,
// once, and the game plays on, silent where the sound was and without the font's texts.
// Needs build-web/site (scripts/web --build-only).

import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { after, before, test } from "node:test";
import { builtSite, openPhone, startServer } from "./session.mjs";

let server;

before(async () => {
  assert.ok(existsSync(builtSite + "index.html"),
            "build-web/site is built (scripts/web --build-only)");
  server = await startServer();
});

after(() => server?.stop());

// A pack (a little-endian u32 header length, the JSON header {"files": [[path, bytes], ...]},
// then the files' bytes) with each file `damage` names replaced by what it gives.
function damagedPack(pack, damage) {
  const headerLength = pack.readUInt32LE(0);
  const header = JSON.parse(pack.subarray(4, 4 + headerLength).toString());
  const parts = [];
  let at = 4 + headerLength;
  for (const entry of header.files) {
    let bytes = pack.subarray(at, at + entry[1]);
    at += entry[1];
    if (damage[entry[0]]) {
      bytes = damage[entry[0]](Buffer.from(bytes));
      entry[1] = bytes.length;
    }
    parts.push(bytes);
  }
  const newHeader = Buffer.from(JSON.stringify(header));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(newHeader.length);
  return Buffer.concat([length, newHeader, ...parts]);
}

test("a damaged font and a damaged sound are logged and the game plays on", async () => {
  const phone = await openPhone();
  try {
    await phone.page.route(/\/start\.[0-9a-f]+\.pack$/, async (route) => {
      const original = Buffer.from(await (await route.fetch()).body());
      const body = damagedPack(original, {
        // The menu's font: an empty font drew nothing, unsaid.
        "fonts/TerragridSans-menu.otf": () => Buffer.alloc(0),
        "sounds/switch.ogg": (b) => { b[b.length >> 1] ^= 0x5a; return b; },
      });
      await route.fulfill({ status: 200, body, contentType: "application/octet-stream" });
    });
    // The debug log reaches the console only when the page asks for it.
    await phone.page.goto(server.origin + "?log");
    await phone.gameRuns();
    await phone.tapButton("BUTTONSETTING"); // a click plays the switch sound
    await phone.tapButton("BUTTONSETTINGRETURN");
    await phone.tapButton("BASIC");
    await phone.placePiece();
    const s = await phone.state();
    assert.equal(s.placed, 1, "the game plays on");
    const lines = (start) => phone.logged.filter((l) => l.includes(start));
    assert.equal(lines("renderer: no font, text is not drawn: /assets/fonts/TerragridSans-menu.otf " +
                       "is damaged (too short for a font)").length, 1,
                 phone.logged.join("\n"));
    assert.deepEqual(lines("renderer: the font cannot be used"), [],
                     "the whole font, come with the mode, is drawn with");
    assert.equal(lines("switch.ogg is damaged (a page whose checksum is wrong").length, 1,
                 phone.logged.join("\n"));
  } finally {
    await phone.close();
  }
});
