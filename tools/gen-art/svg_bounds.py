"""Conservative bounds of the one-element lines the art kit writes, so a large picture can
be cut into pieces that each keep only the shapes reaching them.

The bounds may be larger than the ink (control points, whole arc circles, a stroke's
joins), never smaller: a shape left out of a piece must put no pixel in it.
"""

import math
import re

_ATTR = re.compile(r'([A-Za-z_:][\w:.-]*)="([^"]*)"')
_TAG = re.compile(r"<\s*([A-Za-z]+)")
_PATH_TOKEN = re.compile(r"[MmLlHhVvCcSsQqTtAaZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
_ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}
# Antialiasing reaches about a pixel past an edge; at the map's scale a unit is at most a pixel.
_AA_MARGIN = 2.0


class _Box:
    def __init__(self):
        self.x0 = self.y0 = math.inf
        self.x1 = self.y1 = -math.inf

    def add(self, x, y, r=0.0):
        self.x0, self.y0 = min(self.x0, x - r), min(self.y0, y - r)
        self.x1, self.y1 = max(self.x1, x + r), max(self.y1, y + r)

    def grown(self, by):
        return (self.x0 - by, self.y0 - by, self.x1 + by, self.y1 + by)


def _path_box(d, box):
    tokens = _PATH_TOKEN.findall(d)
    cx = cy = sx = sy = 0.0
    cmd = None
    i = 0
    while i < len(tokens):
        t = tokens[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in "Zz":
                cx, cy = sx, sy
                continue
        elif cmd is None:
            raise ValueError(f"path data starts with a number: {d[:40]!r}")
        up = cmd.upper()
        n = _ARGS[up]
        args = [float(v) for v in tokens[i:i + n]]
        if len(args) < n:
            raise ValueError(f"path command {cmd} is missing numbers: {d[:40]!r}")
        i += n
        rel = cmd.islower()
        if up == "H":
            cx = args[0] + (cx if rel else 0)
        elif up == "V":
            cy = args[0] + (cy if rel else 0)
        elif up == "A":
            ex, ey = args[5] + (cx if rel else 0), args[6] + (cy if rel else 0)
            # The arc stays within its ellipse, whose centre is at most a radius from both
            # ends; radii too small for the chord are scaled up to it.
            reach = max(2 * max(abs(args[0]), abs(args[1])), math.dist((cx, cy), (ex, ey)))
            box.add(cx, cy, reach)
            box.add(ex, ey, reach)
            cx, cy = ex, ey
        else:
            pts = [(args[k] + (cx if rel else 0), args[k + 1] + (cy if rel else 0)) for k in range(0, n, 2)]
            for x, y in pts:
                box.add(x, y)
            cx, cy = pts[-1]
        box.add(cx, cy)
        if up == "M":
            sx, sy = cx, cy
            # Further pairs after a move are lines.
            cmd = "l" if rel else "L"


def _numbers(text):
    return [float(v) for v in re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", text)]


def element_bounds(raw):
    """(x0, y0, x1, y1) in user units for one self-closing shape element, stroke and
    antialiasing included. Raises ValueError for an element it cannot bound."""
    tag_match = _TAG.match(raw)
    if not tag_match or not raw.rstrip().endswith("/>"):
        raise ValueError(f"not a single shape element: {raw[:60]!r}")
    tag = tag_match.group(1)
    a = dict(_ATTR.findall(raw))
    if "transform" in a:
        raise ValueError(f"transformed shapes are not bounded: {raw[:60]!r}")
    f = lambda k: float(a.get(k, 0))
    box = _Box()
    if tag == "rect":
        box.add(f("x"), f("y"))
        box.add(f("x") + f("width"), f("y") + f("height"))
    elif tag == "circle":
        box.add(f("cx"), f("cy"), f("r"))
    elif tag == "ellipse":
        box.add(f("cx") - f("rx"), f("cy") - f("ry"))
        box.add(f("cx") + f("rx"), f("cy") + f("ry"))
    elif tag in ("polygon", "polyline"):
        v = _numbers(a.get("points", ""))
        for k in range(0, len(v) - 1, 2):
            box.add(v[k], v[k + 1])
    elif tag == "line":
        box.add(f("x1"), f("y1"))
        box.add(f("x2"), f("y2"))
    elif tag == "path":
        _path_box(a.get("d", ""), box)
    else:
        raise ValueError(f"no bounds for <{tag}>")
    if box.x0 == math.inf:
        raise ValueError(f"shape without points: {raw[:60]!r}")
    stroke = a.get("stroke", "none") != "none"
    # A stroke reaches half its width past the outline, a mitred join up to twice that.
    reach = 2 * float(a.get("stroke-width", 1)) if stroke else 0.0
    return box.grown(reach + _AA_MARGIN)


def overlaps(bounds, x0, y0, x1, y1):
    bx0, by0, bx1, by1 = bounds
    return bx0 <= x1 and bx1 >= x0 and by0 <= y1 and by1 >= y0
