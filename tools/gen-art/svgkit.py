"""Small SVG building kit for the art generator.

Only emits what the game's SVG reader renders: paths and basic shapes,
transforms, fill/stroke opacity and linear/radial gradients whose coordinates
are percentages or user-space numbers. No text, use, clipPath, mask, filter,
image or nested svg. Colours are always #rrggbb.
"""

import math

# Palette shared by every generator so all screens read as one game.
PINK = "#ff7eb6"
PINK_DARK = "#e0529a"
PINK_LIGHT = "#ffb8d9"
PINK_PALE = "#ffe3f0"
PURPLE = "#a77bff"
PURPLE_DARK = "#7b52e0"
PURPLE_LIGHT = "#cfb8ff"
PURPLE_PALE = "#efe6ff"
TEAL = "#3fd0c9"
TEAL_DARK = "#1ea3a6"
TEAL_LIGHT = "#97efe6"
GREY = "#c6c0d4"
GREY_DARK = "#9c95ae"
GOLD = "#ffd35c"
GOLD_DARK = "#f0a22e"
GOLD_LIGHT = "#fff0a8"
CREAM = "#fff8fc"
PLUM = "#5b3a7a"
PLUM_DARK = "#3e2558"
WHITE = "#ffffff"
MINT = "#7fe3a8"
MINT_DARK = "#3fbf7a"
RED = "#ff6b81"
RED_DARK = "#e0435d"


def fmt(v):
    """Compact number text: at most 2 decimals, no trailing zeros."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(r, g, b):
    clamp = lambda x: max(0, min(255, int(round(x))))
    return f"#{clamp(r):02x}{clamp(g):02x}{clamp(b):02x}"


def mix(a, b, t):
    """Linear blend of two hex colours, t=0 gives a, t=1 gives b."""
    ra, ga, ba = hex_to_rgb(a)
    rb, gb, bb = hex_to_rgb(b)
    return rgb_to_hex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def lighten(c, t):
    return mix(c, WHITE, t)


def darken(c, t):
    # Shadows lean towards plum rather than black: keeps the pastel mood.
    return mix(c, "#3a2050", t)


def attrs(d):
    out = []
    for k, v in d.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = fmt(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


class Art:
    """One SVG document. Gradient ids are prefixed with a per-document key so
    several documents can be inlined into one preview without clashes."""

    def __init__(self, name, width, height, vb=None):
        self.name = name
        self.width = width
        self.height = height
        self.vb = vb if vb is not None else (0, 0, width, height)
        self.defs = []
        self.body = []
        self._n = 0
        self.key = "g" + "".join(ch for ch in name if ch.isalnum())[-12:]
        self.meta = {}

    # -- paint servers -----------------------------------------------------
    def _id(self):
        self._n += 1
        return f"{self.key}{self._n}"

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%", user=False):
        """stops: list of (offset, colour[, opacity]). Returns 'url(#id)'.
        user=True takes x1..y2 as user-space numbers instead of percentages."""
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        if user:
            x1, y1, x2, y2 = (fmt(float(v)) for v in (x1, y1, x2, y2))
        s = "".join(self._stop(st) for st in stops)
        self.defs.append(
            f'<linearGradient id="{gid}"{units} x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx="50%", cy="50%", r="50%", user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        if user:
            cx, cy, r = (fmt(float(v)) for v in (cx, cy, r))
        s = "".join(self._stop(st) for st in stops)
        self.defs.append(
            f'<radialGradient id="{gid}"{units} cx="{cx}" cy="{cy}" r="{r}" fx="{cx}" fy="{cy}">{s}</radialGradient>')
        return f"url(#{gid})"

    @staticmethod
    def _stop(st):
        off, col = st[0], st[1]
        op = f' stop-opacity="{fmt(float(st[2]))}"' if len(st) > 2 else ""
        return f'<stop offset="{fmt(float(off))}" stop-color="{col}"{op}/>'

    # -- elements ----------------------------------------------------------
    def add(self, raw):
        self.body.append(raw)
        return self

    def el(self, tag, **kw):
        self.body.append(f"<{tag} {attrs(kw)}/>")
        return self

    def rect(self, x, y, w, h, r=0, **kw):
        return self.el("rect", x=float(x), y=float(y), width=float(w), height=float(h),
                       rx=float(r) if r else None, ry=float(r) if r else None, **kw)

    def circle(self, cx, cy, r, **kw):
        return self.el("circle", cx=float(cx), cy=float(cy), r=float(r), **kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        return self.el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **kw)

    def path(self, d, **kw):
        return self.el("path", d=d, **kw)

    def poly(self, pts, **kw):
        return self.el("polygon", points=" ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in pts), **kw)

    def open_g(self, **kw):
        self.body.append(f"<g {attrs(kw)}>" if kw else "<g>")
        return self

    def close_g(self):
        self.body.append("</g>")
        return self

    def svg(self):
        vb = " ".join(fmt(float(v)) for v in self.vb)
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(float(self.width))}" '
                f'height="{fmt(float(self.height))}" viewBox="{vb}">{defs}' + "\n".join(self.body) + "</svg>\n")


# -- path helpers -------------------------------------------------------------

def P(*pts):
    """Polyline path text from points."""
    return "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in pts)


def smooth_closed(pts, tension=0.5):
    """Closed Catmull-Rom spline through pts as cubic Beziers: soft, rounded
    outlines from a handful of control points."""
    n = len(pts)
    out = [f"M{fmt(float(pts[0][0]))} {fmt(float(pts[0][1]))}"]
    for i in range(n):
        p0, p1, p2, p3 = pts[(i - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        out.append("C" + " ".join(f"{fmt(float(a))} {fmt(float(b))}" for a, b in (c1, c2, p2)))
    return "".join(out) + "Z"


def smooth_open(pts, tension=0.5):
    n = len(pts)
    out = [f"M{fmt(float(pts[0][0]))} {fmt(float(pts[0][1]))}"]
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else pts[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        out.append("C" + " ".join(f"{fmt(float(a))} {fmt(float(b))}" for a, b in (c1, c2, p2)))
    return "".join(out)


def mirror_pts(pts, cx):
    """Right-side outline points -> full symmetric outline (right, then the
    mirrored left side in reverse) around the vertical line x=cx."""
    left = [(2 * cx - x, y) for x, y in reversed(pts)]
    return list(pts) + left


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_poly(pts, radius):
    """Closed polygon with every corner rounded by a quadratic curve."""
    n = len(pts)
    out = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        d1 = math.dist(p0, p1)
        d2 = math.dist(p1, p2)
        r = min(radius, d1 / 2, d2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * r / d1, p1[1] + (p0[1] - p1[1]) * r / d1)
        b = (p1[0] + (p2[0] - p1[0]) * r / d2, p1[1] + (p2[1] - p1[1]) * r / d2)
        out.append(("L" if out else "M") + f"{fmt(a[0])} {fmt(a[1])}")
        out.append(f"Q{fmt(p1[0])} {fmt(p1[1])} {fmt(b[0])} {fmt(b[1])}")
    return "".join(out) + "Z"


def circle_path(cx, cy, r, reverse=False):
    """Circle as a path (for even-odd holes)."""
    s = 0 if reverse else 1
    return (f"M{fmt(cx - r)} {fmt(cy)}A{fmt(r)} {fmt(r)} 0 1 {s} {fmt(cx + r)} {fmt(cy)}"
            f"A{fmt(r)} {fmt(r)} 0 1 {s} {fmt(cx - r)} {fmt(cy)}Z")


def rrect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{fmt(x + r)} {fmt(y)}H{fmt(x + w - r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} {fmt(y + r)}"
            f"V{fmt(y + h - r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w - r)} {fmt(y + h)}"
            f"H{fmt(x + r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x)} {fmt(y + h - r)}"
            f"V{fmt(y + r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + r)} {fmt(y)}Z")
