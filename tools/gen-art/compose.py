#!/usr/bin/env python3
"""Outfit compositor: lays character/body, the face and one item per
category at the placements recorded in assets/art/wardrobe_manifest.json,
in the recorded layer order, and rasterises the result through svg-preview
(the game's own SVG reader). Used to check that items sit on the body.

Usage:
  compose.py OUT.png [--mode casual] [--item N | --items top=3,bottom=1,...]
             [--makeup N] [--size PX] [--grid] [--svg-preview PATH]
--grid draws the eight items 0..7 of the mode side by side (one outfit each).
Category values may name another mode: hair=common/4.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from inline_svg import inline, rasterise  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(REPO, "assets", "art")


def load(name):
    with open(os.path.join(ART, name + ".svg"), encoding="utf-8") as f:
        return f.read()


def place(entry, body_cx, body_cy, prefix, ox=0.0, oy=0.0):
    """Inlines one sprite at its recorded placement. Positions are y-up
    offsets of the sprite's centre from the body centre; rotation is
    counter-clockwise in degrees, as the game's transforms use."""
    w, h = entry["size"]
    x, y = entry["position"]
    sx, sy = entry.get("scale", [1, 1])[:2]
    rot = entry.get("rotation", 0)
    tf = (f"translate({ox + body_cx + x:.2f},{oy + body_cy - y:.2f}) rotate({-rot:.2f}) "
          f"scale({sx:.4f},{sy:.4f}) translate({-w / 2:.2f},{-h / 2:.2f})")
    return inline(load(entry["sprite"]), prefix, 0, 0, w, h, fit=False, extra_transform=tf)


def outfit_svg_parts(man, picks, makeup_pick, ox, oy, tag):
    body = man["body"]
    bw, bh = body["size"]
    defs, parts = [], []
    d, g = inline(load(body["sprite"]), f"{tag}b_", ox, oy, bw, bh, fit=False)
    defs.append(d)
    parts.append(g)
    cx, cy = bw / 2, bh / 2
    layered = []
    for cat, (mode, idx) in picks.items():
        items = man["clothing"][mode][cat]
        if not items:
            continue
        layered.append(items[idx % len(items)])
    face = dict(man["face"], layer_order=man["face"]["layer_order"])
    layered.append(face)
    if makeup_pick is not None:
        for cat, items in man["makeup"].items():
            if items:
                layered.append(items[makeup_pick % len(items)])
    layered.sort(key=lambda e: e["layer_order"])
    for i, e in enumerate(layered):
        d, g = place(e, cx, cy, f"{tag}i{i}_", ox, oy)
        defs.append(d)
        parts.append(g)
    return defs, parts


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--mode", default="casual")
    ap.add_argument("--item", type=int, default=0)
    ap.add_argument("--items", default="")
    ap.add_argument("--makeup", type=int, default=None)
    ap.add_argument("--size", type=int, default=900)
    ap.add_argument("--grid", action="store_true")
    ap.add_argument("--bg", default="#f4e4f6")
    ap.add_argument("--svg-preview", default=os.environ.get("SVG_PREVIEW", "/tmp/svg-preview"))
    args = ap.parse_args()

    with open(os.path.join(ART, "wardrobe_manifest.json"), encoding="utf-8") as f:
        man = json.load(f)

    def picks_for(n):
        picks = {}
        for cat in man["clothing_categories"]:
            mode = args.mode if cat in man["clothing"].get(args.mode, {}) else "common"
            picks[cat] = (mode, n)
        if n >= 0 and "dress" in picks and "top" in picks:
            # A dress replaces top and bottom on odd looks so both get seen.
            if n % 2:
                picks.pop("top")
                picks.pop("bottom")
            else:
                picks.pop("dress")
        for kv in filter(None, args.items.split(",")):
            cat, val = kv.split("=")
            if val == "none":
                picks.pop(cat, None)
                continue
            mode, idx = (val.split("/") if "/" in val else (picks.get(cat, (args.mode,))[0], val))
            picks[cat] = (mode, int(idx))
        return picks

    bw, bh = man["body"]["size"]
    looks = list(range(8)) if args.grid else [args.item]
    W, H = bw * len(looks), bh
    defs, parts = [], [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{args.bg}"/>']
    for k, n in enumerate(looks):
        mk = args.makeup if args.makeup is not None else (n if args.grid else None)
        d, p = outfit_svg_parts(man, picks_for(n), mk, k * bw, 0, f"o{k}")
        defs += d
        parts += p
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
           f'<defs>{"".join(defs)}</defs>{"".join(parts)}</svg>')
    rasterise(svg, args.out, args.size, args.svg_preview)
    print(f"compose: {len(looks)} look(s) -> {args.out}")


if __name__ == "__main__":
    main()
