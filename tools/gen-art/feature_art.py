"""Art of the retention features: the daily calendar's day tiles, the spin wheel with its
pointer, the feature buttons of the main menu and the small attention marker."""

import math

from svgkit import (Art, darken, fmt, rrect_path, star_pts,
                    GOLD, GOLD_DARK, GOLD_LIGHT, GREY, GREY_DARK, MINT, PINK, PINK_DARK,
                    PLUM_DARK, PURPLE, PURPLE_DARK, PURPLE_LIGHT, RED, RED_DARK, TEAL,
                    TEAL_DARK, WHITE)
from ui_art import round_button, sized


def day_tile(name, base, light, dark, glow=False):
    w, h = 260, 300
    a = Art(name, w, h)
    a.path(rrect_path(0, 12, w, h - 12, 44), fill=PLUM_DARK, fill_opacity=0.2)
    a.path(rrect_path(0, 6, w, h - 12, 44), fill=dark)
    a.path(rrect_path(0, 0, w, h - 16, 44), fill=a.linear([(0, light), (0.7, base), (1, base)]))
    a.path(rrect_path(14, 10, w - 28, 60, 28), fill=WHITE, fill_opacity=0.28)
    if glow:
        a.path(rrect_path(4, 4, w - 8, h - 24, 40), fill="none", stroke=GOLD_LIGHT, stroke_width=8)
    a.path(rrect_path(0, 0, w, h - 16, 44), fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.45)
    return sized(a, (48, 48, 48, 48))


def _calendar_glyph(a):
    a.path(rrect_path(38, 44, 74, 66, 10), fill=WHITE)
    a.rect(38, 44, 74, 18, fill=RED)
    for x in (52, 98):
        a.rect(x - 4, 34, 8, 20, r=4, fill=PLUM_DARK)
    a.poly(star_pts(75, 86, 16, 7), fill=GOLD)


def _wheel_glyph(a):
    cx, cy, r = 75, 72, 40
    colours = (PINK, PURPLE, TEAL, GOLD)
    for i in range(8):
        a0, a1 = math.radians(i * 45 - 90), math.radians((i + 1) * 45 - 90)
        pts = [(cx, cy)] + [(cx + r * math.cos(a0 + (a1 - a0) * k / 6), cy + r * math.sin(a0 + (a1 - a0) * k / 6))
                            for k in range(7)]
        a.poly(pts, fill=colours[i % 4])
    a.circle(cx, cy, r, fill="none", stroke=WHITE, stroke_width=5)
    a.circle(cx, cy, 8, fill=WHITE)
    a.poly([(cx - 10, cy - r - 14), (cx + 10, cy - r - 14), (cx, cy - r + 6)], fill=RED)


def wheel(sectors=8, size=900):
    """Sector i is centred i steps clockwise from the top, so a counter-clockwise turn of
    one sector brings the next one under a pointer at the top."""
    a = Art("ui/wheel", size, size)
    c = size / 2
    r_out, r_in = c - 6, c - 54
    a.circle(c, c + 8, r_out, fill=PLUM_DARK, fill_opacity=0.25)
    a.circle(c, c, r_out, fill=a.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]))
    colours = ((PINK, "#ffb3d6"), (PURPLE, PURPLE_LIGHT), (TEAL, "#9ef0e8"), ("#ffb640", GOLD_LIGHT))
    step = 360 / sectors
    for i in range(sectors):
        base, light = colours[i % len(colours)]
        # screen angles: 0 is the top, growing clockwise
        a0, a1 = i * step - step / 2, i * step + step / 2
        pts = [(c, c)]
        for k in range(13):
            t = math.radians(a0 + (a1 - a0) * k / 12)
            pts.append((c + r_in * math.sin(t), c - r_in * math.cos(t)))
        a.poly(pts, fill=a.radial([(0, light), (1, base)], cx="50%", cy="50%", r="50%"))
        t = math.radians(a0)
        a.path(f"M{fmt(c)} {fmt(c)} L{fmt(c + r_in * math.sin(t))} {fmt(c - r_in * math.cos(t))}",
               stroke=WHITE, stroke_width=6, stroke_opacity=0.85)
    a.circle(c, c, r_in, fill="none", stroke=darken(GOLD_DARK, 0.1), stroke_width=8)
    for i in range(sectors * 2):
        t = math.radians(i * step / 2)
        a.circle(c + (r_out - 24) * math.sin(t), c - (r_out - 24) * math.cos(t), 10, fill=WHITE)
    a.circle(c, c, 70, fill=a.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    a.circle(c, c, 52, fill=a.linear([(0, "#ffb3d6"), (1, PINK_DARK)]))
    a.poly(star_pts(c, c, 36, 15), fill=WHITE)
    return sized(a)


def wheel_pointer():
    w, h = 120, 170
    a = Art("ui/wheel_pointer", w, h)
    tip = [(60, 166), (14, 62), (106, 62)]
    a.poly([(x, y + 6) for x, y in tip], fill=PLUM_DARK, fill_opacity=0.3)
    a.poly(tip, fill=a.linear([(0, "#ff9fb0"), (1, RED_DARK)]))
    a.circle(60, 58, 52, fill=a.linear([(0, "#ffa8b6"), (1, RED)]))
    a.circle(60, 58, 24, fill=WHITE)
    a.circle(60, 58, 12, fill=RED_DARK)
    return sized(a)


def hint_dot():
    a = Art("ui/hint_dot", 64, 64)
    a.circle(32, 34, 28, fill=RED_DARK)
    a.circle(32, 32, 28, fill=RED)
    a.rect(28, 14, 8, 24, r=4, fill=WHITE)
    a.circle(32, 47, 5, fill=WHITE)
    return sized(a)


def build():
    return [
        day_tile("ui/day_claimed", GREY, "#ece8f3", GREY_DARK),
        day_tile("ui/day_current", PINK, "#ffc2de", PINK_DARK, glow=True),
        day_tile("ui/day_next", PURPLE, "#d9c6ff", PURPLE_DARK),
        day_tile("ui/day_big_claimed", GREY, "#ece8f3", GREY_DARK),
        day_tile("ui/day_big_current", "#ffb640", GOLD_LIGHT, GOLD_DARK, glow=True),
        day_tile("ui/day_big_next", TEAL, "#b5f4ee", TEAL_DARK),
        round_button("ui/daily_reward_button", GOLD, GOLD_LIGHT, GOLD_DARK, _calendar_glyph),
        round_button("ui/spin_wheel_button", PURPLE, "#cdb3ff", PURPLE_DARK, _wheel_glyph),
        wheel(), wheel_pointer(), hint_dot(),
    ]
