#!/usr/bin/env python3
"""Contact sheet of generated sprites, rasterised by svg-preview (the same
SVG reader the game uses), for looking at the art without the game.

Usage: python3 tools/gen-art/preview.py OUT.png PATTERN... [--cell N] [--cols N]
       [--bg #rrggbb] [--svg-preview PATH]
PATTERN is a sprite-name glob under assets/art, e.g. 'ui/*' or 'wardrobe/casual/top/*_icon'.
"""

import argparse
import fnmatch
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from inline_svg import inline, rasterise  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(REPO, "assets", "art")


def sprite_names():
    out = []
    for root, _, files in os.walk(ART):
        for fn in files:
            if fn.endswith(".svg"):
                out.append(os.path.relpath(os.path.join(root, fn), ART)[:-4].replace(os.sep, "/"))
    return sorted(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("patterns", nargs="+")
    ap.add_argument("--cell", type=int, default=160)
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("--bg", default="#8f7aa8")
    ap.add_argument("--svg-preview", default=os.environ.get("SVG_PREVIEW", "/tmp/svg-preview"))
    args = ap.parse_args()

    names = [n for n in sprite_names() if any(fnmatch.fnmatch(n, p) for p in args.patterns)]
    if not names:
        sys.exit("preview: no sprite matches")
    cols = min(args.cols, len(names))
    rows = (len(names) + cols - 1) // cols
    cell, pad = args.cell, 8
    w, h = cols * cell, rows * cell
    parts = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="{args.bg}"/>']
    defs = []
    for i, n in enumerate(names):
        x, y = (i % cols) * cell, (i // cols) * cell
        shade = "#ffffff" if (i + i // cols) % 2 == 0 else "#000000"
        parts.append(f'<rect x="{x}" y="{y}" width="{cell}" height="{cell}" fill="{shade}" fill-opacity="0.06"/>')
        with open(os.path.join(ART, n + ".svg"), encoding="utf-8") as f:
            d, g = inline(f.read(), f"s{i}_", x + pad, y + pad, cell - 2 * pad, cell - 2 * pad)
        defs.append(d)
        parts.append(g)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
           f'<defs>{"".join(defs)}</defs>{"".join(parts)}</svg>')
    rasterise(svg, args.out, 0, args.svg_preview)
    print(f"preview: {len(names)} sprites -> {args.out}")
    for i, n in enumerate(names):
        print(f"  {i:3d} {n}")


if __name__ == "__main__":
    main()
