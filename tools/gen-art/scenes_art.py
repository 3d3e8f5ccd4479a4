"""Full-screen backgrounds (1080x1920): menu, splash, loading screen and the
four stage backdrops, plus the stage spotlight. Scatter uses fixed seeds so
output never changes between runs."""

import math
import random

from svgkit import (Art, darken, fmt, lighten, rounded_poly, rrect_path,
                    smooth_closed, star_pts, GOLD, GOLD_LIGHT, PINK_LIGHT,
                    PURPLE_LIGHT, TEAL_LIGHT, WHITE)
from ui_art import heart_path, sized

W, H = 1080, 1920


def _sparkle(a, cx, cy, r, col=WHITE, op=1.0):
    k = r * 0.18
    a.path(f"M{fmt(cx)} {fmt(cy - r)} Q{fmt(cx + k)} {fmt(cy - k)} {fmt(cx + r)} {fmt(cy)} "
           f"Q{fmt(cx + k)} {fmt(cy + k)} {fmt(cx)} {fmt(cy + r)} Q{fmt(cx - k)} {fmt(cy + k)} {fmt(cx - r)} {fmt(cy)} "
           f"Q{fmt(cx - k)} {fmt(cy - k)} {fmt(cx)} {fmt(cy - r)}Z", fill=col, fill_opacity=op)


def _scatter(a, rng, n, kinds, area=(0, 0, W, H), op=(0.25, 0.6)):
    for _ in range(n):
        x = rng.uniform(area[0], area[2])
        y = rng.uniform(area[1], area[3])
        kind, col = rng.choice(kinds)
        o = rng.uniform(*op)
        s = rng.uniform(10, 26)
        if kind == "sparkle":
            _sparkle(a, x, y, s, col, o)
        elif kind == "heart":
            a.path(heart_path(x, y, s * 0.8), fill=col, fill_opacity=o)
        elif kind == "star":
            a.path(rounded_poly(star_pts(x, y, s, s * 0.45), 2), fill=col, fill_opacity=o)
        else:
            a.circle(x, y, s * 0.4, fill=col, fill_opacity=o)


# -- small fashion doodles (used on splash and menu) --------------------------------

def _dress(a, x, y, s, col, op):
    d = (f"M{fmt(x - 14 * s)} {fmt(y)} L{fmt(x + 14 * s)} {fmt(y)} L{fmt(x + 12 * s)} {fmt(y + 30 * s)} "
         f"L{fmt(x + 34 * s)} {fmt(y + 90 * s)} Q{fmt(x)} {fmt(y + 100 * s)} {fmt(x - 34 * s)} {fmt(y + 90 * s)} "
         f"L{fmt(x - 12 * s)} {fmt(y + 30 * s)}Z")
    a.path(d, fill=col, fill_opacity=op)
    a.path(f"M{fmt(x - 10 * s)} {fmt(y)} L{fmt(x - 14 * s)} {fmt(y - 16 * s)} M{fmt(x + 10 * s)} {fmt(y)} "
           f"L{fmt(x + 14 * s)} {fmt(y - 16 * s)}", stroke=col, stroke_width=4 * s, stroke_opacity=op,
           stroke_linecap="round", fill="none")


def _heel(a, x, y, s, col, op):
    def q(dx, dy):
        return f"{fmt(x + dx * s)} {fmt(y + dy * s)}"
    d = (f"M{q(-40, -22)} Q{q(-12, -2)} {q(6, -12)} Q{q(30, -20)} {q(42, 6)} L{q(42, 12)} L{q(-10, 12)} "
         f"Q{q(-26, 12)} {q(-31, 0)} L{q(-33, 38)} L{q(-40, 38)}Z")
    a.path(d, fill=col, fill_opacity=op)


def _lipstick(a, x, y, s, col, op):
    a.path(rrect_path(x - 14 * s, y, 28 * s, 44 * s, 4 * s), fill=col, fill_opacity=op)
    a.path(f"M{fmt(x - 10 * s)} {fmt(y)} V{fmt(y - 24 * s)} L{fmt(x + 10 * s)} {fmt(y - 36 * s)} V{fmt(y)}Z",
           fill=col, fill_opacity=op * 0.8)


def _doodles(a, rng, n, col, op):
    for _ in range(n):
        x, y = rng.uniform(60, W - 60), rng.uniform(80, H - 80)
        s = rng.uniform(0.9, 1.6)
        rng.choice((_dress, _heel, _lipstick))(a, x, y, s, col, op)


# -- menu, splash, loading --------------------------------------------------------

def menu_bg():
    a = Art("ui/menu_bg", W, H)
    a.rect(0, 0, W, H, fill=a.linear([(0, "#ffd6ea"), (0.5, "#f3dcff"), (1, "#d9ecff")]))
    rng = random.Random(11)
    for cx, cy, r, col in ((160, 300, 380, WHITE), (980, 700, 420, "#ffc6e3"), (200, 1300, 460, "#e3d3ff"),
                           (900, 1700, 380, "#c9f3ef")):
        a.circle(cx, cy, r, fill=a.radial([(0, col, 0.65), (1, col, 0)]))
    # Diagonal soft stripes for a fabric-like texture.
    a.open_g(transform="rotate(-30 540 960)", opacity=0.12)
    for i in range(-8, 16):
        a.rect(i * 140, -600, 50, 3200, fill=WHITE)
    a.close_g()
    _doodles(a, rng, 9, WHITE, 0.3)
    _scatter(a, rng, 40, [("sparkle", WHITE), ("heart", "#ff9fcf"), ("star", GOLD_LIGHT), ("dot", WHITE)])
    return sized(a)


def splash_bg():
    a = Art("ui/splash_bg", W, H)
    cx, cy = 540, 760
    a.rect(0, 0, W, H, fill=a.linear([(0, "#ff9ccc"), (0.55, "#c79bff"), (1, "#8f6cf0")]))
    rays = 24
    for i in range(rays):
        if i % 2:
            continue
        a0 = math.radians(i * 360 / rays)
        a1 = math.radians((i + 1) * 360 / rays)
        R = 2200
        a.poly([(cx, cy), (cx + R * math.cos(a0), cy + R * math.sin(a0)),
                (cx + R * math.cos(a1), cy + R * math.sin(a1))], fill=WHITE, fill_opacity=0.12)
    a.circle(cx, cy, 700, fill=a.radial([(0, WHITE, 0.75), (0.4, "#ffe3f2", 0.35), (1, "#ffe3f2", 0)]))
    rng = random.Random(7)
    _doodles(a, rng, 10, WHITE, 0.3)
    # Confetti in the palette.
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        col = rng.choice((GOLD, PINK_LIGHT, TEAL_LIGHT, WHITE, PURPLE_LIGHT))
        ang = rng.uniform(0, 180)
        a.rect(x - 8, y - 4, 16, 8, r=3, fill=col, fill_opacity=0.85,
               transform=f"rotate({ang:.0f} {x:.0f} {y:.0f})")
    _scatter(a, rng, 30, [("sparkle", WHITE), ("star", GOLD_LIGHT)], op=(0.5, 0.95))
    # Soft clouds at the foot of the screen.
    for i, (col, y0) in enumerate((("#f1e6ff", 1660), (WHITE, 1760))):
        pts = [(-100, H + 100), (-100, y0)]
        for k in range(9):
            x = k * 150 + (i * 70)
            pts.append((x, y0 - 60 - 50 * ((k + i) % 2)))
        pts += [(W + 100, y0), (W + 100, H + 100)]
        a.path(smooth_closed(pts, 0.6), fill=col, fill_opacity=0.9)
    return sized(a)


def _curtain(a, x0, x1, top, bottom, base, side):
    """Stage drape from x0 to x1, folds as alternating vertical bands; the
    inner edge sweeps outwards at the bottom like a tied curtain."""
    folds = 7
    w = (x1 - x0) / folds
    grad_l = a.linear([(0, darken(base, 0.45)), (0.5, base), (1, lighten(base, 0.25))], "0%", "0%", "100%", "0%")
    grad_r = a.linear([(0, lighten(base, 0.25)), (0.5, base), (1, darken(base, 0.45))], "0%", "0%", "100%", "0%")
    for i in range(folds):
        fx = x0 + i * w
        # Bottom of each fold pulled towards the outer side of the screen.
        pull = (i / folds) if side < 0 else (1 - i / folds)
        bx = fx - side * pull * (x1 - x0) * 0.45
        a.path(f"M{fmt(fx)} {fmt(top)} H{fmt(fx + w)} C{fmt(fx + w)} {fmt(bottom * 0.6)} {fmt(bx + w)} "
               f"{fmt(bottom * 0.8)} {fmt(bx + w)} {fmt(bottom)} H{fmt(bx)} C{fmt(bx)} {fmt(bottom * 0.8)} "
               f"{fmt(fx)} {fmt(bottom * 0.6)} {fmt(fx)} {fmt(top)}Z", fill=grad_l if i % 2 else grad_r)


def _runway_floor(a, top_y, bottom_y, top_half, bottom_half, col, edge):
    cx = W / 2
    a.poly([(cx - top_half, top_y), (cx + top_half, top_y), (cx + bottom_half, bottom_y), (cx - bottom_half, bottom_y)],
           fill=a.linear([(0, darken(col, 0.2)), (1, col)]))
    a.poly([(cx - top_half * 0.3, top_y), (cx + top_half * 0.3, top_y), (cx + bottom_half * 0.3, bottom_y),
            (cx - bottom_half * 0.3, bottom_y)], fill=WHITE, fill_opacity=0.08)
    for side in (-1, 1):
        for k in range(14):
            t = (k / 13) ** 1.6
            y = top_y + (bottom_y - top_y) * t
            x = cx + side * (top_half + (bottom_half - top_half) * t)
            r = 4 + 9 * t
            a.circle(x, y, r * 2.6, fill=edge, fill_opacity=0.18)
            a.circle(x, y, r, fill=lighten(edge, 0.5))


def _beams(a, sources, target_y, spread, col, op):
    for (sx, sy, tx) in sources:
        a.poly([(sx - 14, sy), (sx + 14, sy), (tx + spread, target_y), (tx - spread, target_y)],
               fill=a.linear([(0, col, op), (1, col, 0)]))


def loading_screen_bg():
    a = Art("ui/loading_screen_bg", W, H)
    a.rect(0, 0, W, H, fill=a.linear([(0, "#2a1646"), (0.6, "#51287a"), (1, "#7a3a8f")]))
    a.circle(540, 820, 640, fill=a.radial([(0, "#ff9ad0", 0.45), (1, "#ff9ad0", 0)]))
    _beams(a, [(140, -20, 520), (940, -20, 560), (540, -40, 540)], 1500, 220, "#ffe9f6", 0.35)
    a.rect(0, 1180, W, H - 1180, fill=a.linear([(0, "#3a1d5c"), (1, "#2a1444")]))
    a.rect(0, 1176, W, 8, fill="#ffc2e6", fill_opacity=0.5)
    _runway_floor(a, 1180, H + 10, 120, 520, "#6d3c93", "#ffc2e6")
    # Audience silhouettes in the front corners, heads turned to the runway.
    rng = random.Random(3)
    for side in (-1, 1):
        for k in range(4):
            x = 540 + side * (470 + k * 95) + rng.uniform(-10, 10)
            y = 1660 + k * 60
            a.circle(x, y - 70, 36, fill="#1c0d33", fill_opacity=0.9)
            a.path(f"M{fmt(x - 64)} {fmt(y + 200)} Q{fmt(x - 64)} {fmt(y - 30)} {fmt(x)} {fmt(y - 30)} "
                   f"Q{fmt(x + 64)} {fmt(y - 30)} {fmt(x + 64)} {fmt(y + 200)}Z", fill="#1c0d33", fill_opacity=0.9)
    _curtain(a, 0, 250, 0, 1500, "#d6337f", -1)
    _curtain(a, W - 250, W, 0, 1500, "#d6337f", 1)
    # Valance with scalloped edge.
    a.rect(0, 0, W, 150, fill=a.linear([(0, "#a81f63"), (1, "#d6337f")]))
    sc = "M0 150 " + " ".join(f"Q{fmt(i * 90 + 45)} 230 {fmt(i * 90 + 90)} 150" for i in range(12)) + " V0 H0Z"
    a.path(sc, fill="#d6337f")
    a.path("M0 150 " + " ".join(f"Q{fmt(i * 90 + 45)} 230 {fmt(i * 90 + 90)} 150" for i in range(12)),
           stroke=GOLD, stroke_width=8, fill="none")
    for i in range(12):
        a.circle(i * 90 + 90, 150, 10, fill=GOLD)
    _scatter(a, rng, 26, [("sparkle", WHITE), ("dot", "#ffd1ec")], area=(200, 250, 880, 1200), op=(0.3, 0.8))
    return sized(a)


def build():
    return [menu_bg(), splash_bg(), loading_screen_bg()] + stage_arts()


def stage_arts():
    from stage_art import build_stage
    return build_stage()
