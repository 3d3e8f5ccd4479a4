"""Garment renderer: a garment is a set of pieces (soft closed outlines in
the body frame) drawn in passes, so overlapping pieces read as one cloth:

  1. every piece stroked with the outline colour (only the outer half of the
     stroke survives pass 2, so internal seams between pieces vanish),
  2. piece by piece, in order: its fill, its pattern (cut to the piece by
     convex clipping, as there is no clipPath) and a lighting overlay
     (light edge left, darker fold right: light comes from the upper left
     in every sprite); a later piece covers an earlier one like a seam,
  3. details (seams, buttons, bows) drawn on top.
"""

import math

from geom import bbox, clip_convex, dist_to_poly, point_in, spline_points
from svgkit import darken, fmt, lighten, smooth_closed, WHITE

OUTLINE_W = 5.0


def poly_d(pts):
    return "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + "Z"


class Garment:
    def __init__(self, colour, pattern=None, outline=None, shade=0.18):
        self.colour = colour
        self.pattern = pattern          # tuple, see _pattern
        self.outline = outline or darken(colour, 0.42)
        self.shade = shade
        self.pieces = []
        self.details = []               # (callable(art), points for the bounding box)
        self.under = []                 # drawn before the outline pass (inner layers)

    def piece(self, pts, fill=None, tension=0.4, pattern=True, shade=True):
        self.pieces.append(dict(pts=pts, fill=fill, tension=tension, pattern=pattern, shade=shade,
                                poly=spline_points(pts, True, 10, tension)))
        return self

    def detail(self, fn, pts=()):
        self.details.append((fn, list(pts)))
        return self

    def underlay(self, fn, pts=()):
        self.under.append((fn, list(pts)))
        return self

    def points(self):
        out = []
        for p in self.pieces:
            out += p["poly"]
        for _, pts in self.details + self.under:
            out += pts
        return out

    def bbox(self, margin=OUTLINE_W):
        x0, y0, x1, y1 = bbox(self.points())
        return x0 - margin, y0 - margin, x1 + margin, y1 + margin

    def render(self, a):
        for fn, _ in self.under:
            fn(a)
        for p in self.pieces:
            a.path(smooth_closed(p["pts"], p["tension"]), fill=self.outline, stroke=self.outline,
                   stroke_width=OUTLINE_W, stroke_linejoin="round")
        # Each piece is finished (fill, pattern, lighting) before the next,
        # so a later piece covers an earlier one cleanly, like a seam.
        cache = {}
        for p in self.pieces:
            d = smooth_closed(p["pts"], p["tension"])
            a.path(d, fill=p["fill"] or self.colour)
            if p["pattern"] and self.pattern:
                _pattern(a, p["poly"], self.pattern)
            if p["shade"] and self.shade:
                _shade(a, d, p["fill"] or self.colour, self.shade, cache)
        for fn, _ in self.details:
            fn(a)


def _shade(a, d, colour, amount, cache):
    """Soft side lighting over one piece: a light edge on the left, a darker
    fold on the right, as one bounding-box gradient (shared per colour)."""
    if colour not in cache:
        dark = darken(colour, 0.5)
        cache[colour] = a.linear([(0, WHITE, 0.22), (0.22, WHITE, 0), (0.6, dark, 0), (1, dark, amount * 2)],
                                 x1="0%", y1="0%", x2="100%", y2="0%")
    a.path(d, fill=cache[colour])


def _bands(poly, x0, y0, x1, y1, spacing, width, angle):
    """Parallel bands across the box at angle (degrees), clipped to poly."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    R = math.hypot(x1 - x0, y1 - y0) / 2 + spacing
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    out = []
    k = -R
    while k <= R:
        # Band between offsets k and k+width along the normal (-sa, ca).
        def pt(u, v):
            return (cx + u * ca - v * sa, cy + u * sa + v * ca)
        band = [pt(-R, k), pt(R, k), pt(R, k + width), pt(-R, k + width)]
        c = clip_convex(poly, band)
        if len(c) > 2:
            out.append(c)
        k += spacing
    return out


def _grid(x0, y0, x1, y1, spacing, stagger=True):
    pts = []
    row = 0
    y = y0 - spacing
    while y <= y1 + spacing:
        off = spacing / 2 if (stagger and row % 2) else 0
        # Anchor the grid to the body frame so left and right pieces line up.
        x = math.floor((x0 - spacing) / spacing) * spacing + off
        while x <= x1 + spacing:
            pts.append((x, y))
            x += spacing
        y += spacing
        row += 1
    return pts


def _pattern(a, poly, pat):
    kind = pat[0]
    x0, y0, x1, y1 = bbox(poly)
    y0 = math.floor(y0 / 4) * 4
    if kind == "stripes":
        _, col, spacing, width, angle = (pat + (0,))[:5]
        for b in _bands(poly, x0, y0, x1, y1, spacing, width, angle):
            a.path(poly_d(b), fill=col)
    elif kind == "check":
        _, col, spacing = pat
        for ang in (0, 90):
            for b in _bands(poly, x0, y0, x1, y1, spacing, spacing / 2, ang):
                a.path(poly_d(b), fill=col, fill_opacity=0.4)
    elif kind in ("dots", "hearts", "flowers", "stars", "sequins"):
        col, spacing, r = pat[1], pat[2], pat[3]
        gy = math.floor(y0 / spacing) * spacing
        for i, (x, y) in enumerate(_grid(x0, gy, x1, y1, spacing)):
            if not point_in(poly, (x, y)) or dist_to_poly(poly, (x, y)) < r * 1.1:
                continue
            if kind == "dots":
                a.circle(x, y, r, fill=col)
            elif kind == "sequins":
                cols = pat[4]
                c = cols[(int(x * 7 + y * 13) // 5) % len(cols)]
                a.circle(x, y, r, fill=c)
                a.circle(x - r * 0.35, y - r * 0.35, r * 0.35, fill=WHITE, fill_opacity=0.7)
            elif kind == "hearts":
                from ui_art import heart_path
                a.path(heart_path(x, y, r), fill=col)
            elif kind == "stars":
                from svgkit import star_pts
                a.poly(star_pts(x, y, r, r * 0.45), fill=col)
            else:
                for k in range(5):
                    ang = math.radians(k * 72 - 90)
                    a.circle(x + r * 0.6 * math.cos(ang), y + r * 0.6 * math.sin(ang), r * 0.5, fill=col)
                a.circle(x, y, r * 0.38, fill=pat[4] if len(pat) > 4 else "#ffe27a")
    elif kind == "knit":
        col, spacing = pat[1], pat[2]
        for x, y in _grid(x0, y0, x1, y1, spacing, stagger=False):
            if point_in(poly, (x, y)) and dist_to_poly(poly, (x, y)) > spacing * 0.5:
                a.path(f"M{fmt(x - spacing * 0.3)} {fmt(y - spacing * 0.25)} L{fmt(x)} {fmt(y + spacing * 0.2)} "
                       f"L{fmt(x + spacing * 0.3)} {fmt(y - spacing * 0.25)}", stroke=col, stroke_width=2.5,
                       fill="none", stroke_linecap="round", stroke_linejoin="round")
    elif kind == "quilt":
        col, spacing = pat[1], pat[2]
        for b in _bands(poly, x0, y0, x1, y1, spacing, 4, 0):
            a.path(poly_d(b), fill=col)
    elif kind == "tiers":
        col, ys = pat[1], pat[2]
        for y in ys:
            band = [(x0 - 5, y), (x1 + 5, y), (x1 + 5, y + 5), (x0 - 5, y + 5)]
            c = clip_convex(poly, band)
            if len(c) > 2:
                a.path(poly_d(c), fill=col)
    elif kind == "gradient":
        # A vertical fade towards a second colour (ombre): stacked bands.
        col, steps = pat[1], 8
        for i in range(steps):
            t0 = y0 + (y1 - y0) * (0.4 + 0.6 * i / steps)
            band = [(x0 - 5, t0), (x1 + 5, t0), (x1 + 5, y1 + 5), (x0 - 5, y1 + 5)]
            c = clip_convex(poly, band)
            if len(c) > 2:
                a.path(poly_d(c), fill=col, fill_opacity=0.13)
    else:
        raise ValueError(f"unknown pattern {kind}")


# -- small details -------------------------------------------------------------------

def seam(a, pts, colour, width=2.5, dash=None, opacity=0.8):
    from svgkit import smooth_open
    a.path(smooth_open(pts), stroke=colour, stroke_width=width, fill="none", stroke_linecap="round",
           stroke_dasharray=dash, stroke_opacity=opacity)


def button(a, x, y, r, colour):
    a.circle(x, y + 1, r, fill=darken(colour, 0.4), fill_opacity=0.5)
    a.circle(x, y, r, fill=colour)
    a.circle(x - r * 0.3, y - r * 0.3, r * 0.35, fill=WHITE, fill_opacity=0.6)


def bow(a, x, y, s, colour):
    d = darken(colour, 0.3)
    for k in (1, -1):
        a.path(f"M{fmt(x)} {fmt(y)} C{fmt(x + 18 * s * k)} {fmt(y - 16 * s)} {fmt(x + 26 * s * k)} {fmt(y - 4 * s)} "
               f"{fmt(x + 24 * s * k)} {fmt(y + 4 * s)} C{fmt(x + 22 * s * k)} {fmt(y + 14 * s)} {fmt(x + 10 * s * k)} "
               f"{fmt(y + 8 * s)} {fmt(x)} {fmt(y)}Z", fill=colour, stroke=d, stroke_width=2)
        a.path(f"M{fmt(x)} {fmt(y)} L{fmt(x + 10 * s * k)} {fmt(y + 22 * s)} L{fmt(x + 4 * s * k)} {fmt(y + 22 * s)}Z",
               fill=colour, stroke=d, stroke_width=2, stroke_linejoin="round")
    a.circle(x, y, 5 * s, fill=lighten(colour, 0.2), stroke=d, stroke_width=2)
