"""Makeup: eight shades of each of lipstick, eyeshadow, blush, eyeliner and
lashes. Worn images follow the face features of character_art (body frame);
icons show the product (tube, compact, pen, lash strip) in a 160-unit frame."""

import math

from character_art import CHEEK_DX, CHEEK_Y, EYE_DX, EYE_Y, MOUTH_Y, lips_shape
from svgkit import darken, fmt, lighten, rrect_path, GOLD, GOLD_DARK, GOLD_LIGHT, WHITE

C = 300
ICON_BOX = (0, 0, 160, 160)


def _lid(ex, s, t):
    """Point at t on the upper-lid curve of the eye centred at ex (side s)."""
    p0 = (ex - 32 * s, 196)
    p1 = (ex - 4 * s, 154)
    p2 = (ex + 34 * s, 190)
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1])


def _item(name, colour, render, box, icon):
    return dict(name=name, colour=colour, render=render, box=box, icon_render=icon, icon_box=ICON_BOX)


# -- lipstick ---------------------------------------------------------------------------

LIP_SHADES = [("Rosy nude", "#e8958f"), ("Candy pink", "#ff5fa8"), ("Classic red", "#e0304e"),
              ("Coral kiss", "#ff7a5c"), ("Berry", "#a3245a"), ("Plum", "#7b3a8a"), ("Peach gloss", "#ffab8a"),
              ("Lilac pop", "#b07cf0")]


def _lipstick_icon(colour):
    def draw(a):
        a.path(rrect_path(52, 88, 56, 62, 8), fill=GOLD_DARK)
        a.path(rrect_path(52, 84, 56, 60, 8), fill=a.linear([(0, GOLD_LIGHT), (1, GOLD)], "0%", "0%", "100%", "0%"))
        a.rect(56, 66, 48, 22, fill=darken(GOLD, 0.25))
        a.path("M60 68 V34 Q60 18 78 10 L100 22 V68Z", fill=colour)
        a.path("M64 66 V36 Q64 26 72 20", stroke=WHITE, stroke_width=5, fill="none", stroke_opacity=0.5,
               stroke_linecap="round")
        a.rect(60, 96, 10, 40, r=5, fill=WHITE, fill_opacity=0.4)
    return draw


def lipstick_items():
    out = []
    upper, lower = lips_shape()
    for n, (label, col) in enumerate(LIP_SHADES):
        gloss = n in (1, 6, 7)

        def draw(a, col=col, gloss=gloss):
            y = MOUTH_Y
            a.path(upper, fill=darken(col, 0.12))
            a.path(lower, fill=col)
            a.path(f"M277 {y - 4} Q300 {y + 4} 323 {y - 4}", stroke=darken(col, 0.45), stroke_width=2.5,
                   stroke_linecap="round", fill="none")
            a.path(f"M289 {y + 7} Q300 {y + 10} 309 {y + 7}", stroke=WHITE, stroke_width=3.5 if gloss else 2.5,
                   stroke_linecap="round", fill="none", stroke_opacity=0.75 if gloss else 0.4)
            if gloss:
                a.circle(291, y - 4, 2, fill=WHITE, fill_opacity=0.8)
        out.append(_item(label, col, draw, (272, MOUTH_Y - 12, 328, MOUTH_Y + 18), _lipstick_icon(col)))
    return out


# -- eyeshadow ----------------------------------------------------------------------------

SHADOW_SHADES = [("Petal pink", "#ff9fcf"), ("Lavender", "#b28cff"), ("Lagoon", "#3fd0c9"), ("Golden", "#f5c84c"),
                 ("Peach", "#ffb08a"), ("Smoky plum", "#7b4a8f"), ("Sky blue", "#7fb8ff"), ("Mint", "#7fe3a8")]


def _compact(colour, blush=False):
    def draw(a):
        a.circle(80, 86, 64, fill=darken(colour, 0.55), fill_opacity=0.35)
        a.circle(80, 80, 64, fill=a.linear([(0, "#fff4fa"), (1, "#e8d8f0")]))
        a.circle(80, 80, 64, fill="none", stroke=GOLD, stroke_width=6)
        a.circle(80, 80, 46, fill=a.radial([(0, lighten(colour, 0.3)), (1, colour)]))
        if blush:
            from ui_art import heart_path
            a.path(heart_path(80, 82, 18), fill=darken(colour, 0.15), fill_opacity=0.6)
        else:
            for x, y in ((64, 66), (92, 74), (76, 96), (98, 98), (60, 88)):
                a.circle(x, y, 2.5, fill=WHITE, fill_opacity=0.8)
        a.path("M50 60 Q62 42 84 38", stroke=WHITE, stroke_width=6, fill="none", stroke_opacity=0.6,
               stroke_linecap="round")
    return draw


def eyeshadow_items():
    out = []
    for n, (label, col) in enumerate(SHADOW_SHADES):
        def draw(a, col=col, n=n):
            for s in (1, -1):
                ex = C + EYE_DX * s
                d = (f"M{fmt(ex - 32 * s)} 190 Q{fmt(ex - 2 * s)} 118 {fmt(ex + 40 * s)} 178 "
                     f"Q{fmt(ex - 4 * s)} 146 {fmt(ex - 32 * s)} 190Z")
                a.path(d, fill=col, fill_opacity=0.72)
                a.path(f"M{fmt(ex - 20 * s)} 176 Q{fmt(ex)} 150 {fmt(ex + 30 * s)} 174 Q{fmt(ex)} 158 {fmt(ex - 20 * s)} 176Z",
                       fill=darken(col, 0.2), fill_opacity=0.5)
                if n % 2 == 0:
                    for k, (dx, dy) in enumerate(((-10, 160), (8, 156), (20, 164))):
                        a.circle(ex + dx * s, dy, 1.8, fill=WHITE, fill_opacity=0.9)
        out.append(_item(label, col, draw, (204, 130, 396, 196), _compact(col)))
    return out


# -- blush -------------------------------------------------------------------------------

BLUSH_SHADES = [("Soft pink", "#ff9fb8"), ("Peach glow", "#ffa98a"), ("Rose", "#ff6f91"), ("Coral", "#ff8f70"),
                ("Berry flush", "#e0527a"), ("Lilac", "#d49cff"), ("Apricot", "#ffb870"), ("Hearts", "#ff7eb6")]


def blush_items():
    out = []
    for n, (label, col) in enumerate(BLUSH_SHADES):
        def draw(a, col=col, n=n):
            g = a.radial([(0, col, 0.7), (0.6, col, 0.35), (1, col, 0)])
            for s in (1, -1):
                cx = C + CHEEK_DX * s
                a.ellipse(cx, CHEEK_Y, 30, 17, fill=g)
                if n == 7:
                    from ui_art import heart_path
                    a.path(heart_path(cx, CHEEK_Y, 8), fill=col, fill_opacity=0.85)
                elif n in (2, 4):
                    for k in (-1, 0, 1):
                        a.path(f"M{fmt(cx + k * 9 - 3)} {CHEEK_Y + 5} l6 -10", stroke=darken(col, 0.2),
                               stroke_width=2.5, stroke_linecap="round", stroke_opacity=0.7)
        out.append(_item(label, col, draw, (C - CHEEK_DX - 32, CHEEK_Y - 19, C + CHEEK_DX + 32, CHEEK_Y + 19),
                         _compact(col, blush=True)))
    return out


# -- eyeliner ----------------------------------------------------------------------------

LINER_SHADES = [("Classic black", "#2a1d36", 14), ("Soft brown", "#6b4432", 8), ("Navy wing", "#2d3a78", 18),
                ("Purple cat-eye", "#7b3fd0", 22), ("Teal flick", "#1ea3a6", 16), ("Pink pop", "#e0529a", 12),
                ("Gold line", "#d9a030", 10), ("Graphic wing", "#2a1d36", 28)]


def _pen(colour):
    def draw(a):
        a.path("M16 128 Q60 120 130 96", stroke=colour, stroke_width=8, fill="none", stroke_linecap="round",
               stroke_opacity=0.8)
        a.open_g(transform="rotate(-40 80 76)")
        a.path(rrect_path(26, 62, 96, 26, 10), fill=darken(colour, 0.2))
        a.path(rrect_path(26, 60, 96, 24, 10), fill=a.linear([(0, lighten(colour, 0.35)), (1, colour)]))
        a.rect(106, 60, 16, 24, fill=GOLD)
        a.path("M122 62 L146 72 L122 82Z", fill=darken(colour, 0.3))
        a.rect(34, 64, 60, 5, r=2.5, fill=WHITE, fill_opacity=0.45)
        a.close_g()
    return draw


def eyeliner_items():
    out = []
    for label, col, wing in LINER_SHADES:
        def draw(a, col=col, wing=wing):
            for s in (1, -1):
                ex = C + EYE_DX * s
                pts = [_lid(ex, s, k / 10) for k in range(3, 11)]
                d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)
                a.path(d, stroke=col, stroke_width=6, fill="none", stroke_linecap="round", stroke_linejoin="round")
                tip = (ex + (34 + wing) * s, 190 - wing * 0.7)
                base = _lid(ex, s, 0.86)
                a.path(f"M{fmt(base[0])} {fmt(base[1] - 3)} L{fmt(tip[0])} {fmt(tip[1])} L{fmt(ex + 34 * s)} 192Z",
                       fill=col, stroke=col, stroke_width=2, stroke_linejoin="round")
        out.append(_item(label, col, draw, (C - EYE_DX - 34 - 32, 160, C + EYE_DX + 34 + 32, 200), _pen(col)))
    return out


# -- lashes --------------------------------------------------------------------------------

LASH_STYLES = [("Natural", "#2a1d36", 0.7, 6, False), ("Doll", "#2a1d36", 1.0, 8, True),
               ("Dramatic", "#1a1024", 1.3, 9, False), ("Wispy", "#4a2c5e", 1.0, 11, False),
               ("Brown flutter", "#6b4432", 0.9, 7, False), ("Blue tips", "#2d3a78", 1.1, 8, True),
               ("Cat flick", "#2a1d36", 1.2, 6, False), ("Party lashes", "#7b3fd0", 1.2, 9, True)]


def _lashes(a, col, length, count, lower, scale=1.0, cx=None, cy=None):
    for s in (1, -1):
        ex = C + EYE_DX * s
        for k in range(count):
            t = 0.3 + 0.7 * k / (count - 1)
            x, y = _lid(ex, s, t)
            ang = math.radians(-90 + s * (10 + 70 * t))
            L = (7 + 10 * t) * length
            tx, ty = x + math.cos(ang) * L, y + math.sin(ang) * L
            mx, my = x + math.cos(ang - s * 0.5) * L * 0.5, y + math.sin(ang - s * 0.5) * L * 0.5
            a.path(f"M{fmt(x)} {fmt(y)} Q{fmt(mx)} {fmt(my)} {fmt(tx)} {fmt(ty)}", stroke=col, stroke_width=3,
                   fill="none", stroke_linecap="round")
        if lower:
            for k in range(4):
                x = ex + s * (-6 + k * 8)
                y = EYE_Y + 25 - abs(k - 1.5) * 1.5
                a.path(f"M{fmt(x)} {fmt(y)} l{fmt(2 * s)} 7", stroke=col, stroke_width=2.2, stroke_linecap="round")


def _lash_icon(col, length, count, lower):
    def draw(a):
        a.ellipse(80, 104, 52, 26, fill=WHITE, stroke="#e6d8ee", stroke_width=3)
        a.circle(80, 104, 20, fill="#7a4fc9")
        a.circle(80, 104, 10, fill="#2a1d36")
        a.circle(86, 98, 5, fill=WHITE)
        a.path("M28 102 Q80 56 134 98", stroke="#2a1d36", stroke_width=7, fill="none", stroke_linecap="round")
        n = count + 2
        for k in range(n):
            t = k / (n - 1)
            x = 28 + 106 * t
            y = 102 - math.sin(math.pi * t) * 22 - 2
            ang = math.radians(-90 + (t - 0.5) * 90)
            L = (16 + 18 * t) * length
            a.path(f"M{fmt(x)} {fmt(y)} q{fmt(math.cos(ang) * L * 0.3 - 4)} {fmt(math.sin(ang) * L * 0.6)} "
                   f"{fmt(math.cos(ang) * L)} {fmt(math.sin(ang) * L)}", stroke=col, stroke_width=5, fill="none",
                   stroke_linecap="round")
    return draw


def lashes_items():
    out = []
    for label, col, length, count, lower in LASH_STYLES:
        def draw(a, col=col, length=length, count=count, lower=lower):
            _lashes(a, col, length, count, lower)
        out.append(_item(label, col, draw, (C - EYE_DX - 34 - 26, 140, C + EYE_DX + 34 + 26, 228),
                         _lash_icon(col, length, count, lower)))
    return out


def items(cat):
    return {"lipstick": lipstick_items, "eyeshadow": eyeshadow_items, "blush": blush_items,
            "eyeliner": eyeliner_items, "lashes": lashes_items}[cat]()
