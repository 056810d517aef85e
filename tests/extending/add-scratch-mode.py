#!/usr/bin/env python3
"""Adds a ninth mode to a copy of the project, changing only the places the guide to adding a
mode names: the mode count and its row, its names' row and its settings button. The mode
repeats 25 of the first mode's countries, so it needs no pictures of its own."""
import json
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])


def edit(path, pattern, replacement):
    file = root / path
    text = file.read_text(encoding="utf-8")
    changed, count = re.subn(pattern, replacement, text, count=1)
    if count != 1:
        sys.exit(f"{path}: {pattern!r} not found")
    file.write_text(changed, encoding="utf-8")


edit("src/content/Modes.h", r"kModeCount = 8;", "kModeCount = 9;")
edit("src/content/Modes.cpp", r'(\n\s*\{"ButtonSetting7Shamo"[^\n]*\},)',
     r'\1\n    {"ButtonSetting8Scratch", 25, true, 0, {"草稿的国家25个", "25 scratch countries"}},')
edit("src/content/AreaNames.cpp", r"(kMode7,)", r"\1 std::span<const AreaName>{},")

scene_path = root / "assets" / "scene.json"
scene = json.loads(scene_path.read_text(encoding="utf-8"))


def add_button(node):
    children = node.get("children", []) if isinstance(node, dict) else []
    for i, child in enumerate(children):
        if child.get("name") == "ButtonSetting1":
            button = json.loads(json.dumps(child))
            button["name"] = "ButtonSetting8Scratch"
            children.insert(i + 1, button)
            return True
        if add_button(child):
            return True
    return False


if not any(add_button(node) for node in scene["objects"]):
    sys.exit("scene.json: no ButtonSetting1 to copy")
scene_path.write_text(json.dumps(scene, ensure_ascii=False, indent=1), encoding="utf-8")

# The bake gives a mode that repeats another's areas the same resources under its own number
# (needing the geodata, it cannot run here): the first mode's repeats stand in for them, as
# the ninth mode picks the same countries.
manifest_path = root / "assets" / "manifest.json"
manifest = json.loads(manifest_path.read_text(encoding="utf-8"))
for kind in ("pictures", "sounds"):
    repeats = {key: entry for key, entry in manifest[kind].items() if key.startswith("1/")}
    for key, entry in repeats.items():
        manifest[kind]["8/" + key[2:]] = entry
manifest_path.write_text(json.dumps(manifest, ensure_ascii=False, indent=1), encoding="utf-8")
