"""The interface frame: icons, buttons, panels, bars and effect sprites.

Every sprite gets meta 'size' (display size in reference px) and, for
9-slice art, 'border' {left,bottom,right,top} in the same pixels. 9-slice
sprites are drawn at their display size, so the border is also the SVG's.
"""

import math

from svgkit import (Art, circle_path, darken, fmt, rounded_poly,
                    rrect_path, star_pts,
                    GOLD, GOLD_DARK, GOLD_LIGHT, GREY, GREY_DARK, MINT,
                    MINT_DARK, PINK, PINK_DARK, PINK_LIGHT, PLUM,
                    PLUM_DARK, PURPLE, PURPLE_DARK, PURPLE_LIGHT, PURPLE_PALE,
                    RED, RED_DARK, TEAL, TEAL_DARK, TEAL_LIGHT, WHITE)


def sized(art, border=None):
    art.meta["size"] = [art.width, art.height]
    if border is not None:
        art.meta["border"] = dict(zip(("left", "bottom", "right", "top"), border))
    return art


# -- currency ----------------------------------------------------------------

def coin(name="ui/coin", size=96):
    a = Art(name, size, size, (0, 0, 96, 96))
    a.circle(48, 51, 42, fill=GOLD_DARK)
    a.circle(48, 47, 42, fill=a.linear([(0, GOLD_LIGHT), (0.55, GOLD), (1, "#ffb640")]))
    a.circle(48, 47, 32, fill=a.linear([(0, "#ffc43d"), (1, "#ffe27a")]))
    a.circle(48, 47, 32, fill="none", stroke=GOLD_DARK, stroke_width=3, stroke_opacity=0.45)
    a.poly(star_pts(48, 48, 19, 8.5), fill=GOLD_DARK, fill_opacity=0.55)
    a.poly(star_pts(48, 46, 19, 8.5), fill="#fff6c9")
    a.path("M22 30 Q30 16 46 13", stroke=WHITE, stroke_width=5, stroke_linecap="round",
           fill="none", stroke_opacity=0.75)
    return sized(a)


def gem(name="ui/gem", size=96):
    a = Art(name, size, size, (0, 0, 96, 96))
    top = [(26, 16), (70, 16), (88, 38), (48, 86), (8, 38)]
    a.poly([(x, y + 4) for x, y in top], fill="#b3307a")
    a.poly(top, fill=a.linear([(0, "#ff9fd6"), (1, "#e0409a")]))
    a.poly([(8, 38), (88, 38), (48, 86)], fill="#e8509f")
    a.poly([(30, 38), (66, 38), (48, 86)], fill="#ff7cc0")
    a.poly([(26, 16), (38, 38), (8, 38)], fill="#ffc3e6")
    a.poly([(26, 16), (70, 16), (58, 38), (38, 38)], fill="#ffd9ef")
    a.poly([(70, 16), (88, 38), (58, 38)], fill="#ff9fd2")
    a.poly([(38, 38), (58, 38), (48, 16)], fill=WHITE, fill_opacity=0.7)
    a.path("M18 36 L28 22", stroke=WHITE, stroke_width=4, stroke_linecap="round", stroke_opacity=0.9)
    return sized(a)


# -- bars ----------------------------------------------------------------------

def header_bar():
    w, h = 1080, 190
    a = Art("ui/header_bar", w, h)
    a.path(rrect_path(-60, -60, w + 120, h + 50 + 8, 60), fill=PLUM, fill_opacity=0.22)
    a.path(rrect_path(-60, -60, w + 120, h + 50, 60),
           fill=a.linear([(0, PURPLE), (1, "#d98cff")]))
    a.path(rrect_path(-60, -60, w + 120, h + 36, 54),
           fill=a.linear([(0, "#b58cff"), (1, "#f09ad8")]))
    # A soft light band along the top gives the bar some volume.
    a.rect(0, 0, w, 60, fill=WHITE, fill_opacity=0.12)
    a.rect(0, h - 24, w, 3, fill=WHITE, fill_opacity=0.35)
    return sized(a, (64, 64, 64, 24))


def counter_pill():
    w, h = 260, 80
    a = Art("ui/counter_pill", w, h)
    a.path(rrect_path(0, 4, w, h - 4, 38), fill=PLUM_DARK, fill_opacity=0.35)
    a.path(rrect_path(0, 0, w, h - 4, 38), fill=PLUM, fill_opacity=0.55)
    a.path(rrect_path(5, 5, w - 10, h - 14, 33), fill=PLUM_DARK, fill_opacity=0.35)
    a.path(rrect_path(16, 8, w - 32, 12, 6), fill=WHITE, fill_opacity=0.18)
    return sized(a, (40, 40, 40, 40))


def tab_bar():
    w, h = 1080, 230
    a = Art("ui/tab_bar", w, h)
    a.path(rrect_path(-40, 0, w + 80, h + 60, 56), fill=PLUM, fill_opacity=0.18)
    a.path(rrect_path(-40, 8, w + 80, h + 60, 56),
           fill=a.linear([(0, WHITE), (0.5, PURPLE_PALE), (1, "#e2d4ff")]))
    a.rect(0, 20, w, 4, fill=WHITE, fill_opacity=0.9)
    return sized(a, (64, 40, 64, 64))


def tab_selected():
    w, h = 210, 200
    a = Art("ui/tab_selected", w, h)
    a.ellipse(105, 100, 100, 92, fill=a.radial([(0, WHITE, 0.9), (1, WHITE, 0)]))
    a.path(rrect_path(16, 24, 178, 164, 44), fill=PINK_DARK)
    a.path(rrect_path(16, 16, 178, 162, 44), fill=a.linear([(0, "#ffc2df"), (1, PINK)]))
    a.path(rrect_path(30, 24, 150, 48, 24), fill=WHITE, fill_opacity=0.35)
    return sized(a, (50, 50, 50, 50))


def progress(name, w, h, fill_colours, trough):
    a = Art(name, w, h)
    r = h / 2
    if trough:
        a.path(rrect_path(0, 0, w, h, r), fill=PLUM, fill_opacity=0.45)
        a.path(rrect_path(3, 5, w - 6, h - 8, r - 3), fill=PLUM_DARK, fill_opacity=0.45)
        a.path(rrect_path(0, 0, w, h, r), fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.6)
    else:
        c0, c1 = fill_colours
        a.path(rrect_path(0, 3, w, h - 3, r - 1), fill=darken(c1, 0.2))
        a.path(rrect_path(0, 0, w, h - 4, r - 2), fill=a.linear([(0, c0), (1, c1)]))
        a.path(rrect_path(r * 0.6, 5, w - r * 1.2, (h - 4) * 0.32, (h - 4) * 0.16), fill=WHITE, fill_opacity=0.55)
    return sized(a, (int(r), int(r), int(r), int(r)))


# -- buttons -------------------------------------------------------------------

def button_9(name, base, light, dark):
    w, h = 360, 140
    a = Art(name, w, h)
    a.path(rrect_path(0, 14, w, h - 14, 46), fill=PLUM_DARK, fill_opacity=0.18)
    a.path(rrect_path(0, 8, w, h - 14, 46), fill=dark)
    a.path(rrect_path(0, 0, w, h - 20, 46), fill=a.linear([(0, light), (0.6, base), (1, base)]))
    a.path(rrect_path(16, 8, w - 32, 44, 22), fill=WHITE, fill_opacity=0.32)
    a.path(rrect_path(0, 0, w, h - 20, 46), fill="none", stroke=WHITE, stroke_width=2.5, stroke_opacity=0.35)
    return sized(a, (52, 58, 52, 52))


def round_button(name, base, light, dark, glyph=None, size=150):
    a = Art(name, size, size, (0, 0, 150, 150))
    a.circle(75, 79, 68, fill=PLUM_DARK, fill_opacity=0.18)
    a.circle(75, 77, 68, fill=dark)
    a.circle(75, 71, 68, fill=a.linear([(0, light), (0.65, base), (1, base)]))
    a.path("M30 52 Q44 20 84 14 Q64 30 56 54 Q42 66 30 52Z", fill=WHITE, fill_opacity=0.3)
    a.circle(75, 71, 68, fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.4)
    if glyph:
        glyph(a)
    return sized(a)


def _x_glyph(a):
    for dy, col, op in ((5, PLUM_DARK, 0.3), (0, WHITE, 1)):
        a.path(f"M50 {46 + dy} L100 {96 + dy} M100 {46 + dy} L50 {96 + dy}", stroke=col,
               stroke_width=17, stroke_linecap="round", stroke_opacity=op, fill="none")


def _back_glyph(a):
    for dy, col, op in ((5, PLUM_DARK, 0.3), (0, WHITE, 1)):
        a.path(f"M102 {71 + dy} H50 M74 {45 + dy} L48 {71 + dy} L74 {97 + dy}", stroke=col, stroke_width=16,
               stroke_linecap="round", stroke_linejoin="round", stroke_opacity=op, fill="none")


def gear_path(cx, cy, r_out, r_in, r_hole, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90 + 360 / (teeth * 8))
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return rounded_poly(pts, 4) + circle_path(cx, cy, r_hole, reverse=True)


def _gear_glyph(a):
    a.path(gear_path(75, 76, 46, 35, 14), fill=PLUM_DARK, fill_opacity=0.3, fill_rule="evenodd")
    a.path(gear_path(75, 71, 46, 35, 14), fill=WHITE, fill_rule="evenodd")


def plus_button():
    a = Art("ui/plus_button", 76, 76, (0, 0, 76, 76))
    a.circle(38, 40, 33, fill=MINT_DARK)
    a.circle(38, 36, 33, fill=a.linear([(0, "#b5f5cc"), (0.6, MINT), (1, MINT)]))
    a.path("M20 26 Q28 10 44 8", stroke=WHITE, stroke_width=5, stroke_linecap="round", fill="none", stroke_opacity=0.5)
    a.path("M38 22 V54 M22 38 H54", stroke=darken(MINT_DARK, 0.3), stroke_width=11, stroke_linecap="round",
           stroke_opacity=0.35, fill="none", transform="translate(0,3)")
    a.path("M38 22 V54 M22 38 H54", stroke=WHITE, stroke_width=11, stroke_linecap="round", fill="none")
    return sized(a)


# -- panels --------------------------------------------------------------------

def panel():
    w = h = 640
    a = Art("ui/panel", w, h)
    a.path(rrect_path(4, 18, w - 8, h - 18, 70), fill=PLUM_DARK, fill_opacity=0.25)
    a.path(rrect_path(0, 0, w, h - 12, 70), fill=a.linear([(0, "#ffd0e6"), (1, "#f59ccb")]))
    a.path(rrect_path(16, 16, w - 32, h - 44, 56), fill=a.linear([(0, WHITE), (1, "#fff1f8")]))
    a.path(rrect_path(16, 16, w - 32, h - 44, 56), fill="none", stroke=PINK_LIGHT, stroke_width=3)
    a.path(rrect_path(34, 26, w - 68, 20, 10), fill=WHITE, fill_opacity=0.8)
    return sized(a, (90, 96, 90, 90))


def panel_header():
    w, h = 760, 180
    a = Art("ui/panel_header", w, h)
    # Tails behind the band, each with a fold that reads as ribbon depth.
    for s in (1, -1):
        def X(x):
            return x if s == 1 else w - x
        a.poly([(X(0), 62), (X(150), 62), (X(150), 158), (X(0), 158), (X(46), 110)], fill=PINK_DARK)
        a.poly([(X(112), 128), (X(150), 158), (X(150), 128)], fill=darken(PINK_DARK, 0.4))
    a.path(rrect_path(110, 28, w - 220, 108, 16), fill=darken(PINK_DARK, 0.15))
    a.path(rrect_path(110, 20, w - 220, 108, 16), fill=a.linear([(0, "#ffa6d0"), (1, PINK)]))
    a.path(rrect_path(126, 30, w - 252, 30, 15), fill=WHITE, fill_opacity=0.35)
    a.path(f"M140 116 H{w - 140}", stroke=WHITE, stroke_width=3, stroke_dasharray="10 10",
           stroke_opacity=0.6, fill="none")
    return sized(a, (170, 40, 170, 40))


# -- small icons -------------------------------------------------------------------

def star(name="ui/star", size=96):
    a = Art(name, size, size, (0, 0, 96, 96))
    a.path(rounded_poly(star_pts(48, 53, 44, 20), 6), fill=GOLD_DARK)
    a.path(rounded_poly(star_pts(48, 49, 44, 20), 6), fill=a.linear([(0, GOLD_LIGHT), (0.6, GOLD), (1, "#ffbe45")]))
    a.path(rounded_poly(star_pts(48, 51, 24, 11), 3), fill=WHITE, fill_opacity=0.35)
    return sized(a)


def sparkle():
    a = Art("ui/sparkle", 64, 64)
    a.circle(32, 32, 28, fill=a.radial([(0, "#fff6c0", 0.9), (1, "#fff6c0", 0)]))
    a.path("M32 2 Q36 28 62 32 Q36 36 32 62 Q28 36 2 32 Q28 28 32 2Z", fill=WHITE)
    a.circle(32, 32, 5, fill="#fffbe0")
    return sized(a)


def glow():
    a = Art("ui/glow", 256, 256)
    a.circle(128, 128, 128, fill=a.radial([(0, WHITE, 0.9), (0.3, WHITE, 0.55), (0.65, WHITE, 0.15), (1, WHITE, 0)]))
    return sized(a)


def burst_ring():
    a = Art("ui/burst_ring", 256, 256)
    a.circle(128, 128, 128, fill=a.radial([(0, WHITE, 0), (0.62, WHITE, 0), (0.82, WHITE, 0.95),
                                           (0.9, WHITE, 0.6), (1, WHITE, 0)]))
    return sized(a)


def light_sweep():
    # Kept inside its square (no viewBox clipping when inlined), slanted band.
    a = Art("ui/light_sweep", 256, 256)
    a.poly([(118, 0), (226, 0), (138, 256), (30, 256)],
           fill=a.linear([(0, WHITE, 0), (0.4, WHITE, 0.45), (0.5, WHITE, 0.7), (0.6, WHITE, 0.45), (1, WHITE, 0)],
                         x1="0%", y1="0%", x2="100%", y2="0%"))
    return sized(a)


def loading_dot():
    a = Art("ui/loading_dot", 32, 32)
    a.circle(16, 17, 14, fill=PLUM, fill_opacity=0.25)
    a.circle(16, 15, 14, fill=WHITE)
    a.circle(12, 11, 4, fill=WHITE)
    return sized(a)


def alert_icon():
    a = Art("ui/alert_icon", 128, 128)
    tri = [(64, 10), (120, 110), (8, 110)]
    a.path(rounded_poly([(x, y + 6) for x, y in tri], 16), fill=GOLD_DARK)
    a.path(rounded_poly(tri, 16), fill=a.linear([(0, GOLD_LIGHT), (1, GOLD)]))
    a.path("M64 42 L64 74", stroke=PLUM, stroke_width=14, stroke_linecap="round", fill="none")
    a.circle(64, 94, 8, fill=PLUM)
    return sized(a)


def lock():
    a = Art("ui/lock", 96, 96)
    a.path("M28 44 V32 A20 20 0 0 1 68 32 V44", stroke=GREY_DARK, stroke_width=11, fill="none")
    a.path("M28 44 V32 A20 20 0 0 1 68 32 V44", stroke="#e9e4f2", stroke_width=5, fill="none")
    a.path(rrect_path(14, 44, 68, 48, 14), fill=GOLD_DARK)
    a.path(rrect_path(14, 40, 68, 48, 14), fill=a.linear([(0, GOLD_LIGHT), (1, GOLD)]))
    a.circle(48, 60, 7, fill=PLUM)
    a.path("M48 62 V74", stroke=PLUM, stroke_width=6, stroke_linecap="round")
    a.path(rrect_path(20, 45, 56, 8, 4), fill=WHITE, fill_opacity=0.45)
    return sized(a)


def ad_icon():
    a = Art("ui/ad_icon", 112, 112)
    a.path(rrect_path(8, 20, 96, 78, 20), fill=PURPLE_DARK)
    a.path(rrect_path(8, 14, 96, 78, 20), fill=a.linear([(0, "#c4a6ff"), (1, PURPLE)]))
    a.path(rrect_path(18, 22, 76, 18, 9), fill=WHITE, fill_opacity=0.25)
    a.path(rounded_poly([(46, 34), (76, 53), (46, 72)], 5), fill=WHITE)
    a.circle(92, 20, 14, fill=RED)
    a.circle(92, 20, 5, fill=WHITE)
    return sized(a)


def check():
    a = Art("ui/check", 96, 96)
    a.circle(48, 52, 42, fill=MINT_DARK)
    a.circle(48, 48, 42, fill=a.linear([(0, "#b8f7cf"), (1, MINT)]))
    a.path("M28 50 L42 64 L70 34", stroke=darken(MINT_DARK, 0.3), stroke_width=12, stroke_linecap="round",
           stroke_linejoin="round", fill="none", stroke_opacity=0.35, transform="translate(0,3)")
    a.path("M28 50 L42 64 L70 34", stroke=WHITE, stroke_width=12, stroke_linecap="round",
           stroke_linejoin="round", fill="none")
    return sized(a)


# -- tab icons (128 px, drawn with a shadow shape below each) ------------------------

def _shadow(a, d):
    a.path(d, fill=PLUM_DARK, fill_opacity=0.2, transform="translate(0,6)")


def tab_map():
    a = Art("ui/tab_map", 128, 128)
    pts = [(14, 30), (46, 20), (82, 30), (114, 20), (114, 98), (82, 108), (46, 98), (14, 108)]
    _shadow(a, rounded_poly(pts, 6))
    a.poly([(14, 30), (46, 20), (46, 98), (14, 108)], fill="#7fe0d4")
    a.poly([(46, 20), (82, 30), (82, 108), (46, 98)], fill="#5cc9be")
    a.poly([(82, 30), (114, 20), (114, 98), (82, 108)], fill="#7fe0d4")
    a.path("M22 88 Q40 70 58 80 T96 60", stroke=WHITE, stroke_width=4, stroke_dasharray="7 7",
           fill="none", stroke_linecap="round")
    a.path("M86 70 C70 52 70 40 70 36 A16 16 0 0 1 102 36 C102 40 102 52 86 70Z", fill=PINK_DARK,
           transform="translate(0,4)")
    a.path("M86 70 C70 52 70 40 70 36 A16 16 0 0 1 102 36 C102 40 102 52 86 70Z", fill=PINK)
    a.circle(86, 37, 6, fill=WHITE)
    return sized(a)


def tab_store():
    a = Art("ui/tab_store", 128, 128)
    body = rounded_poly([(22, 42), (106, 42), (112, 112), (16, 112)], 10)
    _shadow(a, body)
    a.path("M44 48 V36 A20 20 0 0 1 84 36 V48", stroke=PINK_DARK, stroke_width=8, fill="none", stroke_linecap="round")
    a.path(body, fill=a.linear([(0, PINK_LIGHT), (1, PINK)]))
    a.poly([(22, 42), (106, 42), (107, 54), (21, 54)], fill=WHITE, fill_opacity=0.35)
    a.path("M64 76 C54 64 40 68 46 80 C40 92 54 94 64 82 C74 94 88 92 82 80 C88 68 74 64 64 76Z",
           fill=PURPLE)
    a.circle(64, 79, 6, fill=PURPLE_LIGHT)
    a.circle(44, 50, 4, fill=PINK_DARK)
    a.circle(84, 50, 4, fill=PINK_DARK)
    return sized(a)


def tab_tasks():
    a = Art("ui/tab_tasks", 128, 128)
    board = rrect_path(20, 18, 88, 100, 14)
    _shadow(a, board)
    a.path(board, fill=a.linear([(0, PURPLE_LIGHT), (1, PURPLE)]))
    a.path(rrect_path(30, 30, 68, 78, 8), fill=WHITE)
    a.path(rrect_path(44, 10, 40, 20, 8), fill=PURPLE_DARK)
    for i, y in enumerate((48, 68, 88)):
        col = MINT_DARK if i < 2 else GREY
        a.path(f"M38 {y} l5 5 l9 -10", stroke=col, stroke_width=5, fill="none", stroke_linecap="round",
               stroke_linejoin="round")
        a.path(f"M60 {y} H88", stroke=GREY, stroke_width=6, stroke_linecap="round")
    return sized(a)


def heart_path(cx, cy, s):
    """Heart centred near (cx, cy), about 2*s wide."""
    return (f"M{fmt(cx)} {fmt(cy + 0.9 * s)} C{fmt(cx - 1.4 * s)} {fmt(cy)} {fmt(cx - 1.1 * s)} {fmt(cy - 1.05 * s)} "
            f"{fmt(cx - 0.5 * s)} {fmt(cy - 0.95 * s)} C{fmt(cx - 0.2 * s)} {fmt(cy - 0.9 * s)} {fmt(cx)} {fmt(cy - 0.65 * s)} "
            f"{fmt(cx)} {fmt(cy - 0.5 * s)} C{fmt(cx)} {fmt(cy - 0.65 * s)} {fmt(cx + 0.2 * s)} {fmt(cy - 0.9 * s)} "
            f"{fmt(cx + 0.5 * s)} {fmt(cy - 0.95 * s)} C{fmt(cx + 1.1 * s)} {fmt(cy - 1.05 * s)} {fmt(cx + 1.4 * s)} {fmt(cy)} "
            f"{fmt(cx)} {fmt(cy + 0.9 * s)}Z")


def tab_vote():
    a = Art("ui/tab_vote", 128, 128)
    h = heart_path(64, 66, 50)
    _shadow(a, h)
    a.path(h, fill=a.linear([(0, "#ff9fb8"), (1, RED)]))
    a.path("M34 44 Q40 30 54 32", stroke=WHITE, stroke_width=7, stroke_linecap="round", fill="none",
           stroke_opacity=0.7)
    a.path(rounded_poly(star_pts(96, 30, 20, 9), 3), fill=GOLD_DARK, transform="translate(0,3)")
    a.path(rounded_poly(star_pts(96, 30, 20, 9), 3), fill=GOLD)
    return sized(a)


def tab_profile():
    a = Art("ui/tab_profile", 128, 128)
    c = circle_path(64, 64, 52)
    _shadow(a, c)
    a.circle(64, 64, 52, fill=a.linear([(0, TEAL_LIGHT), (1, TEAL)]))
    # Hair behind the head first, then shoulders, face and fringe on top.
    a.circle(64, 24, 11, fill=PLUM)
    a.path("M58 16 Q64 12 70 16", stroke=PINK, stroke_width=4, fill="none", stroke_linecap="round")
    a.path("M26 100 C30 80 46 74 64 74 C82 74 98 80 102 100 A52 52 0 0 1 26 100Z", fill=WHITE)
    a.circle(64, 50, 19, fill=WHITE)
    a.path("M43 54 C40 34 52 28 64 28 C78 28 90 36 85 56 C82 44 72 40 62 42 C52 42 46 48 43 54Z", fill=PLUM)
    return sized(a)


def crown():
    a = Art("ui/crown", 128, 96)
    pts = [(10, 84), (18, 26), (42, 56), (64, 14), (86, 56), (110, 26), (118, 84)]
    a.path(rounded_poly([(x, y + 4) for x, y in pts], 5), fill=GOLD_DARK)
    a.path(rounded_poly(pts, 5), fill=a.linear([(0, GOLD_LIGHT), (0.6, GOLD), (1, "#ffbe45")]))
    for cx, cy in ((18, 24), (64, 12), (110, 24)):
        a.circle(cx, cy, 7, fill=PINK)
    a.rect(14, 70, 100, 12, 5, fill=GOLD_DARK)
    return sized(a)


def logo():
    from logo_art import build_logo
    return sized(build_logo())


def build():
    arts = [
        coin(), gem(), header_bar(), counter_pill(), plus_button(),
        button_9("ui/button_pink", PINK, "#ffb3d6", PINK_DARK),
        button_9("ui/button_purple", PURPLE, "#cdb3ff", PURPLE_DARK),
        button_9("ui/button_teal", TEAL, "#9ef0e8", TEAL_DARK),
        button_9("ui/button_grey", GREY, "#e6e2ee", GREY_DARK),
        round_button("ui/button_round", PINK, "#ffb3d6", PINK_DARK),
        panel(), panel_header(),
        round_button("ui/close_button", RED, "#ffa8b6", RED_DARK, _x_glyph, 110),
        round_button("ui/back_button", PURPLE, "#cdb3ff", PURPLE_DARK, _back_glyph, 110),
        round_button("ui/settings_button", TEAL, "#9ef0e8", TEAL_DARK, _gear_glyph, 110),
        tab_bar(), tab_selected(), tab_map(), tab_store(), tab_tasks(), tab_vote(), tab_profile(),
        light_sweep(), glow(), star(), sparkle(), burst_ring(), loading_dot(),
        progress("ui/progress_bg", 600, 56, None, True),
        progress("ui/progress_fill", 600, 44, ("#ffb3d6", PINK), False),
        alert_icon(), lock(), ad_icon(), check(), logo(), crown(),
    ]
    return arts
