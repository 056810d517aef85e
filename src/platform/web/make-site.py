#!/usr/bin/env python3
"""Makes the served web site from the compiled program and the assets.

Every file but the page and the service worker is named by a hash of its content, so a
browser may keep it for good and two builds never share a name for different bytes. The
assets go into packs: the start pack (what the menu needs) is fetched with the program; each
mode's pack and the shared pack of the game's other pictures follow while the menu runs.

    make-site.py --program DIR --assets DIR --page page.html --worker ServiceWorker.js --out DIR

A pack is a little-endian u32 header length, a JSON header {"files": [[path, bytes], ...]}
and the files' bytes one after another.
"""
import argparse
import hashlib
import json
import os
import re
import struct
import sys

# The name the page shows when installed, and its colours: the map's sea behind the loading
# screen and the dark of the game's panels in the system bars.
APP_NAME = "Terragrid"
SEA = "#a4c9e4"
PANEL = "#1b2a3a"
# The effect sounds the menu plays (its buttons' click); the game's others (the chime of a
# placed piece, the applause) come with the shared pack.
MENU_SOUNDS = ("switch",)
# The mode a first start plays (a new save record's), whose packs the page fetches while the
# program starts when no start has named another.
FIRST_MODE = 0
ICON = re.compile(r"icon-(\d+)\.png")
HASHED = re.compile(r"\.[0-9a-f]{12}\.")


def content_hash(data):
    return hashlib.sha256(data).hexdigest()[:12]


def hashed_name(stem, ext, data):
    return f"{stem}.{content_hash(data)}.{ext}"


def mode_of(resource_path):
    """The mode of a resource path such as "3/12", or None for "map_red" or "c12"."""
    head, _, rest = resource_path.partition("/")
    return int(head) if rest and head.isdigit() else None


def entry_file(entry):
    return entry.get("atlas") or entry.get("file")


def scene_pictures(node):
    """The picture paths the scene's components name."""
    if isinstance(node, dict):
        found = {node["picture"]} if isinstance(node.get("picture"), str) else set()
        for value in node.values():
            found |= scene_pictures(value)
        return found
    if isinstance(node, list):
        return set().union(*(scene_pictures(v) for v in node)) if node else set()
    return set()


def plan_packs(assets):
    """[(name, [files], needed-by modes, used-by modes)], the start pack first. A mode waits
    for the packs that it needs; those it only uses (the spoken names, the full detail of the
    pictures whose coarse levels it has) come after them, while it plays."""
    with open(os.path.join(assets, "manifest.json"), encoding="utf-8") as f:
        manifest = json.load(f)
    with open(os.path.join(assets, "scene.json"), encoding="utf-8") as f:
        scene = json.load(f)
    pictures, sounds = manifest.get("pictures", {}), manifest.get("sounds", {})
    by_mode, later_of, detail_of = {}, {}, {}
    for path, entry in list(pictures.items()) + list(sounds.items()):
        mode = mode_of(path)
        # Where a coarse level stands in, the full detail is not waited for.
        by_mode.setdefault(mode, set()).add(entry.get("coarse") or entry_file(entry))
        if path in pictures and entry.get("coarse"):
            detail_of.setdefault(mode, set()).add(entry["file"])
            later_of.setdefault(mode, set()).add(entry["file"])
        if path in sounds and mode is not None:
            later_of.setdefault(mode, set()).add(entry_file(entry))
    modes = sorted(m for m in by_mode if m is not None)
    # The world pictures' full detail, which every mode plays on without.
    world_detail = sorted(detail_of.get(None, set()))

    templates = sorted("templates/" + n for n in os.listdir(os.path.join(assets, "templates")))
    # The menu's subset of the font where there is one; the whole font comes with the shared
    # pack, which every mode waits for.
    font, menu_font = manifest.get("font", ""), manifest.get("menuFont", "")
    start = ["manifest.json", "scene.json", menu_font or font] + templates
    start += sorted({pictures[p].get("coarse") or entry_file(pictures[p])
                     for p in scene_pictures(scene) if p in pictures})
    start += sorted({entry_file(sounds[p]) for p in MENU_SOUNDS if p in sounds})
    claimed = set(start) | set(world_detail)
    packs = [("start", [f for f in start if f], [], []), ("detail", world_detail, [], modes)]
    for mode in modes:
        detail = detail_of.get(mode, set()) - claimed
        voices = sorted(later_of.get(mode, set()) - claimed - detail)
        own = sorted(by_mode[mode] - claimed - set(voices))
        claimed |= set(own) | set(voices) | detail
        # Its pictures, then its voices, heard from the first piece placed, then its
        # pictures' full detail, seen when the map is zoomed in.
        packs += [(f"mode{mode}", own, [], []), (f"mode{mode}-voices", voices, [], []),
                  (f"mode{mode}-detail", sorted(detail), [], [])]
    shared = sorted((by_mode.get(None, set()) | ({font} if menu_font else set())) - claimed)
    packs.append(("shared", shared, modes, []))
    # A mode needs every pack that holds a file of its paths, and the shared pack; it uses
    # those that hold its voices or the full detail of its pictures.
    for name, files, needed_by, used_by in packs[2:-1]:
        if name.endswith(("-voices", "-detail")):
            used_by.extend(m for m in modes if later_of.get(m, set()) & set(files))
        else:
            needed_by.extend(m for m in modes if by_mode[m] & set(files))
    return [p for p in packs if p[1]]


def pack_bytes(entries):
    """One pack of [(path, bytes)]."""
    header = json.dumps({"files": [[f, len(b)] for f, b in entries]},
                        separators=(",", ":")).encode()
    return struct.pack("<I", len(header)) + header + b"".join(b for _, b in entries)


def asset_entries(assets, files):
    return [(f, read(os.path.join(assets, f))) for f in files]


class Site:
    """The output folder: keeps what this build names and removes what it no longer does."""

    def __init__(self, out):
        self.out = out
        self.names = []
        os.makedirs(out, exist_ok=True)

    def put(self, name, data):
        path = os.path.join(self.out, name)
        # A hashed file already there has these bytes; leaving it keeps its packed .gz and .br fresh.
        if not (HASHED.search(name) and os.path.isfile(path)):
            with open(path + ".tmp", "wb") as f:
                f.write(data)
            os.replace(path + ".tmp", path)
        self.names.append(name)
        return name

    def put_hashed(self, stem, ext, data):
        return self.put(hashed_name(stem, ext, data), data)

    def remove_others(self):
        keep = set(self.names) | {n + ext for n in self.names for ext in (".gz", ".br")}
        for name in os.listdir(self.out):
            if name not in keep:
                os.remove(os.path.join(self.out, name))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def fill(template, build):
    """The template with /*BUILD*/null replaced by the build's table and each {{key}} by the
    table's entry."""
    text = template.decode()
    if "/*BUILD*/null" not in text:
        sys.exit("make-site: the template has no /*BUILD*/null to fill")
    text = text.replace("/*BUILD*/null", json.dumps(build, separators=(",", ":")))
    return re.sub(r"\{\{(\w+)\}\}", lambda m: str(build[m.group(1)]), text).encode()


def main():
    args = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for name in ("program", "assets", "page", "worker", "out"):
        args.add_argument("--" + name, required=True)
    a = args.parse_args()
    site = Site(a.out)

    program = read(os.path.join(a.program, "index.js"))
    wasm = read(os.path.join(a.program, "index.wasm"))
    program_name = site.put_hashed("index", "js", program)
    wasm_name = site.put_hashed("index", "wasm", wasm)

    packs = plan_packs(a.assets)
    later = []
    for name, files, needed_by, used_by in packs[1:]:
        data = pack_bytes(asset_entries(a.assets, files))
        later.append({"name": name, "url": site.put_hashed(name, "pack", data),
                      "bytes": len(data), "modes": needed_by, "uses": used_by,
                      "files": files})
    # The start pack carries the table of the others, for the program to fetch them by.
    table = json.dumps({"packs": later}, indent=1, sort_keys=True).encode()
    start_data = pack_bytes(asset_entries(a.assets, packs[0][1]) + [("packs.json", table)])
    start_name = site.put_hashed("start", "pack", start_data)

    icons = []
    sizes = sorted(int(m.group(1)) for m in map(ICON.fullmatch, os.listdir(
        os.path.join(a.assets, "icons"))) if m)
    for size in sizes:
        data = read(os.path.join(a.assets, "icons", f"icon-{size}.png"))
        icons.append({"src": site.put_hashed(f"icon-{size}", "png", data),
                      "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"})
    app = {"name": APP_NAME, "short_name": APP_NAME, "id": "./", "start_url": "./",
           "scope": "./", "display": "fullscreen", "orientation": "landscape",
           "background_color": SEA, "theme_color": PANEL, "icons": icons}
    app_name = site.put_hashed("app", "webmanifest",
                               json.dumps(app, indent=1, sort_keys=True).encode())

    build = {"program": program_name, "programBytes": len(program),
             "wasm": wasm_name, "wasmBytes": len(wasm),
             "start": start_name, "startBytes": len(start_data),
             "manifest": app_name, "icon": icons[0]["src"], "sea": SEA, "panel": PANEL,
             "firstMode": FIRST_MODE,
             # What each mode waits for, in the order the program fetches it.
             "modePacks": {m: [p["url"] for p in later if m in p["modes"]]
                           for m in sorted({m for p in later for m in p["modes"]})}}
    # The build is named by everything it serves, so any change makes a new one.
    build["id"] = content_hash(json.dumps([build, later], sort_keys=True).encode())
    page = fill(read(a.page), build)
    page_copy = site.put_hashed("index", "html", page)
    site.put("index.html", page)
    worker_build = {"id": build["id"], "page": page_copy,
                    "files": sorted(n for n in site.names if n != "index.html")}
    site.put("sw.js", fill(read(a.worker), worker_build))
    site.remove_others()


if __name__ == "__main__":
    main()
