#!/usr/bin/env python3
"""Generates every SVG sprite of the game into assets/art/ plus
assets/art/manifest.json (display size and 9-slice borders of each sprite)
and assets/art/wardrobe_manifest.json (where each worn item sits on the body).

Usage: python3 tools/gen-art/gen_art.py [--out DIR]
Output is deterministic: running it twice gives identical files.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import character_art  # noqa: E402
import feature_art  # noqa: E402
import map_art  # noqa: E402
import scenes_art  # noqa: E402
import shell_art  # noqa: E402
import ui_art  # noqa: E402
import wardrobe_art  # noqa: E402

# Folders this generator owns; stale .svg files in them are removed.
OWNED = ("ui", "character", "stage", "wardrobe", "makeup", "avatars", "map")


def main():
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(repo, "assets", "art"))
    args = ap.parse_args()

    arts = []
    arts += ui_art.build()
    arts += feature_art.build()
    arts += scenes_art.build()
    arts += shell_art.build()
    arts += character_art.build()
    wardrobe_arts, wardrobe_manifest = wardrobe_art.build()
    arts += wardrobe_arts
    map_arts, map_markers = map_art.build()
    arts += map_arts

    names = [a.name for a in arts]
    dupes = {n for n in names if names.count(n) > 1}
    if dupes:
        sys.exit(f"gen_art: duplicate sprite names: {sorted(dupes)}")

    written = set()
    for a in arts:
        path = os.path.join(args.out, a.name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(a.svg())
        written.add(os.path.normpath(path))

    removed = 0
    for top in OWNED:
        for root, _, files in os.walk(os.path.join(args.out, top)):
            for fn in files:
                p = os.path.normpath(os.path.join(root, fn))
                if fn.endswith(".svg") and p not in written:
                    os.remove(p)
                    removed += 1

    manifest = {
        "reference_resolution": [1080, 1920],
        "note": "size: display size in reference px; border: 9-slice insets {left,bottom,right,top} in the same px",
        "sprites": {a.name: a.meta for a in sorted(arts, key=lambda x: x.name)},
    }
    _write_json(os.path.join(args.out, "manifest.json"), manifest)
    _write_json(os.path.join(args.out, "wardrobe_manifest.json"), wardrobe_manifest)
    # Where the map's markers stand: content the game reads beside the levels.
    levels_dir = os.path.join(os.path.dirname(os.path.abspath(args.out)), "data", "levels")
    os.makedirs(levels_dir, exist_ok=True)
    _write_json(os.path.join(levels_dir, "world_map.json"), map_markers)

    total = sum(os.path.getsize(p) for p in written)
    print(f"gen_art: {len(arts)} sprites, {total / 1024:.0f} KiB, {removed} stale removed -> {args.out}")


def _write_json(path, data):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, indent=1, sort_keys=False)
        f.write("\n")


if __name__ == "__main__":
    main()
