"""Tops, bottoms and dresses: a few base cuts (neckline, sleeve, hem,
looseness) fitted to the body geometry, varied by colour, pattern and small
details. Everything is in the body frame (see character_art)."""

import math

from character_art import ARM_R, ARM_W, LEG_R, LEG_W, torso_half_width
from garments import Garment, bow, button, seam
from geom import along, mirror_x, limb_outline
from svgkit import darken, fmt, lighten, WHITE, GOLD, GOLD_LIGHT

C = 300


def _along_w(poly, widths, t):
    lengths = [math.dist(poly[i], poly[i + 1]) for i in range(len(poly) - 1)]
    d = t * sum(lengths)
    for i, L in enumerate(lengths):
        if d <= L or i == len(lengths) - 1:
            f = min(1.0, d / L if L else 0)
            return widths[i] + (widths[i + 1] - widths[i]) * f
        d -= L
    return widths[-1]


def limb_piece(poly, widths, t0, t1, extra, n=6):
    """Outline of a tube over the fraction t0..t1 of a limb, widened by
    extra(t) where t runs 0..1 over the tube."""
    centre, ws = [], []
    for i in range(n):
        t = t0 + (t1 - t0) * i / (n - 1)
        centre.append(along(poly, t))
        ws.append(_along_w(poly, widths, t) + extra(i / (n - 1)))
    return limb_outline(centre, ws), centre, ws


def both(pts):
    return [pts, mirror_x(pts)]


def hw(y, ease):
    return torso_half_width(y) + ease


# -- tops ----------------------------------------------------------------------------

NECKS = {
    # right-side neckline points from the centre front outwards
    "crew": [(C, 356), (C + 34, 340)],
    "v": [(C, 432), (C + 38, 342)],
    "scoop": [(C, 408), (C + 46, 346)],
    "square": [(C, 410), (C + 44, 408), (C + 48, 348)],
    "turtle": [(C, 350), (C + 30, 340)],
}


def add_top(g, neck="crew", sleeve="short", hem=660, ease=8, flare=0, sleeve_colour=None):
    """Body piece and sleeves of a top (or the bodice of a dress)."""
    if neck == "off":
        right = [(C, 412), (C + 70, 406), (C + 112 + ease, 398), (C + hw(440, ease), 440)]
    elif neck == "strapless":
        right = [(C, 444), (C + 60, 436), (C + hw(445, ease), 440)]
    elif neck == "halter":
        right = [(C, 420), (C + 26, 342), (C + 34, 348), (C + 62, 410), (C + hw(450, ease), 446)]
        g.detail(lambda a: a.path(f"M{C - 28} 346 L{C - 24} 318 Q{C} 326 {C + 24} 318 L{C + 28} 346",
                                  stroke=g.colour, stroke_width=9, fill="none", stroke_linecap="round",
                                  stroke_linejoin="round"), [(C - 32, 314), (C + 32, 350)])
    else:
        right = list(NECKS[neck])
        if sleeve in ("strap", "none"):
            sx = C + (48 if neck in ("crew", "turtle") else 54)
            right += [(sx + 12, 352), (C + 74, 380), (C + hw(440, ease) - 4, 440)]
        else:
            right += [(C + 64, 350), (C + 92 + ease * 0.6, 362), (C + 100 + ease * 0.6, 392),
                      (C + hw(430, ease), 430)]
    for y in (480, 530, 590, 640, 700, 760):
        if y < hem - 20:
            f = max(0.0, (y - 600) / 200) * flare
            right.append((C + hw(y, ease) + f, y))
    right.append((C + hw(hem, ease) + max(0.0, (hem - 600) / 200) * flare, hem))
    right.append((C + 40, hem + 6))
    pts = right + mirror_x(list(reversed(right)))[1:-1]
    g.piece(pts, tension=0.35)
    if sleeve in ("short", "long", "puff", "cap", "three"):
        t1 = {"cap": 0.12, "short": 0.24, "puff": 0.26, "three": 0.72, "long": 0.98}[sleeve]

        def extra(t):
            e = ease * 0.7 + 3
            if sleeve == "puff":
                e += 16 * math.sin(math.pi * min(1.0, t * 1.1))
            return e
        o, centre, ws = limb_piece(ARM_R, ARM_W, 0.0, t1, extra)
        for p in both(o):
            g.piece(p, fill=sleeve_colour, tension=0.4)
        if sleeve in ("long", "three"):
            end = centre[-1]
            g.detail(lambda a, e=end, w=ws[-1]: [a.path(
                f"M{fmt(x - w)} {fmt(y - 12)} H{fmt(x + w)}", stroke=darken(sleeve_colour or g.colour, 0.25),
                stroke_width=4, stroke_opacity=0.6) for x, y in (e, (600 - e[0], e[1]))])
    return g


def top(colour, neck="crew", sleeve="short", hem=660, ease=8, pattern=None, extras=(), inner=None,
        flare=0):
    g = Garment(colour, pattern)
    add_top(g, neck, sleeve, hem, ease, flare)
    d = darken(colour, 0.3)
    hem_w = hw(hem, ease)
    if "rib" in extras:
        g.detail(lambda a: a.path(f"M{fmt(C - hem_w + 4)} {hem - 14} Q{C} {hem - 8} {fmt(C + hem_w - 4)} {hem - 14}",
                                  stroke=d, stroke_width=4, fill="none", stroke_opacity=0.5))
    if "open" in extras:
        inner_col = inner or WHITE

        def jacket(a):
            a.path(f"M{C - 30} 348 L{C + 30} 348 L{C + 34} {hem} L{C - 34} {hem}Z", fill=inner_col)
            for s in (1, -1):
                a.path(f"M{C + 30 * s} 344 L{C + 52 * s} 348 L{C + 40 * s} 430 L{C + 28 * s} 470 L{C + 34 * s} {hem + 4}",
                       stroke=d, stroke_width=3, fill="none", stroke_linejoin="round")
                a.poly([(C + 32 * s, 346), (C + 58 * s, 350), (C + 44 * s, 420), (C + 30 * s, 400)],
                       fill=lighten(colour, 0.1), stroke=d, stroke_width=2.5, stroke_linejoin="round")
        g.detail(jacket)
    if "collar" in extras:
        def collar(a):
            for s in (1, -1):
                a.poly([(C, 356), (C + 36 * s, 338), (C + 46 * s, 376), (C + 8 * s, 380)], fill=lighten(colour, 0.35),
                       stroke=d, stroke_width=2.5, stroke_linejoin="round")
        g.detail(collar)
    if "buttons" in extras:
        g.detail(lambda a: [button(a, C, y, 5, lighten(colour, 0.5)) for y in range(396, hem - 10, 48)])
    if "pocket" in extras:
        g.detail(lambda a: a.path(f"M{C - 60} {hem - 20} L{C - 44} {hem - 90} H{C + 44} L{C + 60} {hem - 20}",
                                  stroke=d, stroke_width=3, fill="none", stroke_linejoin="round"))
    if "hood" in extras:
        def hood(a):
            a.path(f"M{C - 74} 360 Q{C - 80} 322 {C - 42} 324 L{C - 30} 346 Q{C} 374 {C + 30} 346 L{C + 42} 324 "
                   f"Q{C + 80} 322 {C + 74} 360 Q{C} 408 {C - 74} 360Z", fill=darken(colour, 0.1), stroke=d,
                   stroke_width=3)
            for s in (1, -1):
                a.path(f"M{C + 14 * s} 370 V{420 + 10 * (s > 0)}", stroke=WHITE, stroke_width=4, stroke_linecap="round")
        g.detail(hood, [(C - 86, 316), (C + 86, 410)])
    if "turtle" in extras:
        g.detail(lambda a: (a.path(f"M{C - 34} 352 L{C - 30} 316 Q{C} 322 {C + 30} 316 L{C + 34} 352 Q{C} 364 {C - 34} 352Z",
                                   fill=colour, stroke=d, stroke_width=3),
                            [a.path(f"M{C + x} 324 V352", stroke=d, stroke_width=2, stroke_opacity=0.4)
                             for x in range(-24, 30, 12)]), [(C - 36, 314), (C + 36, 366)])
    if "tie" in extras:
        g.detail(lambda a: bow(a, C, hem - 6, 1.0, colour), [(C - 30, hem - 24), (C + 30, hem + 20)])
    if "bow" in extras:
        g.detail(lambda a: bow(a, C, 364 if neck == "crew" else 410, 0.9, inner or lighten(colour, 0.4)))
    if "corset" in extras:
        def lace(a):
            for y in range(470, hem - 20, 26):
                a.path(f"M{C - 12} {y} L{C + 12} {y + 20} M{C + 12} {y} L{C - 12} {y + 20}", stroke=GOLD_LIGHT,
                       stroke_width=3, stroke_linecap="round")
            a.path(f"M{C} 450 V{hem}", stroke=d, stroke_width=2, stroke_opacity=0.5)
        g.detail(lace)
    if "ruffle" in extras:
        top_y = 404

        def ruffle(a):
            x0, x1 = C - 118 - ease, C + 118 + ease
            n = 9
            w = (x1 - x0) / n
            d_ = f"M{fmt(x0)} {top_y - 8} " + " ".join(
                f"Q{fmt(x0 + w * i + w / 2)} {top_y + 30} {fmt(x0 + w * (i + 1))} {top_y - 8}" for i in range(n)) + "Z"
            a.path(d_, fill=lighten(colour, 0.25), stroke=d, stroke_width=2.5, stroke_linejoin="round")
        g.detail(ruffle, [(C - 124 - ease, top_y - 12), (C + 124 + ease, top_y + 26)])
    if "lace" in extras:
        def lace_edge(a):
            for s in (1, -1):
                for k in range(4):
                    x = C + s * (8 + k * 14)
                    a.circle(x, (NECKS["scoop"][0][1] if neck == "scoop" else 412) - k * 12 + 2, 6,
                             fill=WHITE, fill_opacity=0.8)
        g.detail(lace_edge)
    if "sparkle" in extras:
        g.detail(lambda a: [a.path(f"M{x} {y - 8} L{x + 2} {y - 2} L{x + 8} {y} L{x + 2} {y + 2} L{x} {y + 8} "
                                   f"L{x - 2} {y + 2} L{x - 8} {y} L{x - 2} {y - 2}Z", fill=WHITE)
                            for x, y in ((C - 40, 470), (C + 30, 520), (C - 10, 600), (C + 50, 430))])
    return g


def bikini_top(colour, pattern=None):
    g = Garment(colour, pattern)
    for s in (1, -1):
        cx = C + 40 * s
        g.piece([(cx - 38 * s, 494), (cx - 34 * s, 454), (cx - 2 * s, 436), (cx + 34 * s, 450), (cx + 42 * s, 490),
                 (cx, 504)], tension=0.4)
    d = darken(colour, 0.35)

    def straps(a):
        for s in (1, -1):
            a.path(f"M{C + 38 * s} 438 L{C + 24 * s} 330", stroke=d, stroke_width=5, stroke_linecap="round")
        a.path(f"M{C - 84} 494 Q{C} 506 {C + 84} 494", stroke=d, stroke_width=5, fill="none")
    g.detail(straps, [(C - 86, 326), (C + 86, 506)])
    g.detail(lambda a: bow(a, C, 492, 0.6, lighten(colour, 0.2)))
    return g


# -- bottoms -------------------------------------------------------------------------

WAIST = 592


def add_skirt(g, top_y=WAIST, hem=880, flare=50, ease=6, fill=None):
    wx = hw(top_y, 4)
    right = [(C, top_y - 2), (C + wx, top_y), (C + hw(650, ease), 650), (C + 96 + ease, 720)]
    if hem > 760:
        right.append((C + 96 + ease + flare * (760 - 720) / (hem - 720), 760))
    right.append((C + 96 + ease + flare, hem))
    right.append((C + 50, hem + 8))
    pts = right + mirror_x(list(reversed(right)))[1:-1]
    g.piece(pts, fill=fill, tension=0.3)
    return g


def skirt(colour, hem=880, flare=50, pattern=None, extras=()):
    g = Garment(colour, pattern)
    add_skirt(g, WAIST, hem, flare)
    d = darken(colour, 0.3)
    wx = hw(WAIST, 4)
    g.detail(lambda a: a.path(f"M{fmt(C - wx)} {WAIST + 14} Q{C} {WAIST + 20} {fmt(C + wx)} {WAIST + 14}", stroke=d,
                              stroke_width=3, fill="none", stroke_opacity=0.6))
    if "pleats" in extras:
        def pleats(a):
            for k in range(-3, 4):
                x_top = C + k * 22
                x_bot = C + k * (96 + flare) / 3.6
                a.path(f"M{fmt(x_top)} {WAIST + 24} L{fmt(x_bot)} {hem}", stroke=d, stroke_width=2.5,
                       stroke_opacity=0.45)
        g.detail(pleats)
    if "belt" in extras:
        g.detail(lambda a: (a.path(f"M{fmt(C - wx)} {WAIST} H{fmt(C + wx)} V{WAIST + 16} H{fmt(C - wx)}Z", fill=d),
                            a.rect(C - 12, WAIST - 2, 24, 20, r=4, fill=GOLD, stroke=darken(GOLD, 0.3),
                                   stroke_width=2)))
    if "bow" in extras:
        g.detail(lambda a: bow(a, C + 40, WAIST + 8, 0.8, lighten(colour, 0.3)))
    if "buttons" in extras:
        g.detail(lambda a: [button(a, C, y, 5, lighten(colour, 0.5)) for y in range(WAIST + 40, hem - 10, 44)])
    if "ruffle" in extras:
        def ruffle(a):
            x0, x1 = C - 96 - 6 - flare, C + 96 + 6 + flare
            n = 8
            w = (x1 - x0) / n
            a.path(f"M{fmt(x0)} {hem - 30} " + " ".join(
                f"Q{fmt(x0 + w * i + w / 2)} {hem + 20} {fmt(x0 + w * (i + 1))} {hem - 30}" for i in range(n)) + "Z",
                fill=lighten(colour, 0.3), stroke=d, stroke_width=2.5, stroke_linejoin="round")
        g.detail(ruffle, [(C - 110 - flare, hem - 30), (C + 110 + flare, hem + 10)])
    if "wrap" in extras:
        g.detail(lambda a: seam(a, [(C + 30, WAIST + 16), (C + 20, 760), (C - 10, hem + 4)], d, 3))
    return g


def add_trousers(g, hem=1310, ease=10, flare=0, waist=WAIST):
    wx = hw(waist, 4)
    hip = [(C - wx, waist), (C + wx, waist), (C + hw(650, ease), 650), (C + 96 + ease, 740), (C + 60, 820),
           (C, 840), (C - 60, 820), (C - 96 - ease, 740), (C - hw(650, ease), 650)]
    g.piece(hip, tension=0.3)
    # Legs: tubes from the waist down the leg line, cut where the hem
    # falls; they overlap at the centre front, which reads as the fly seam.
    line = [(334, waist + 4), (342, 680)] + LEG_R
    widths = [36, 46] + LEG_W
    ys = [p[1] for p in line]
    seg = [math.dist(line[k], line[k + 1]) for k in range(len(line) - 1)]
    t_end = 1.0
    for i in range(len(ys) - 1):
        if ys[i] <= hem <= ys[i + 1]:
            t_end = (sum(seg[:i]) + seg[i] * (hem - ys[i]) / (ys[i + 1] - ys[i])) / sum(seg)
    o, centre, ws = limb_piece(line, widths, 0.0, t_end, lambda t: ease * min(1.0, t * 4) + flare * t * t, n=8)
    g.pieces[-1]["shade"] = False
    for p in both(o):
        g.piece(p, tension=0.35)
    return g, centre, ws


def trousers(colour, hem=1310, ease=10, flare=0, pattern=None, extras=()):
    g = Garment(colour, pattern)
    g, centre, ws = add_trousers(g, hem, ease, flare)
    d = darken(colour, 0.32)
    wx = hw(WAIST, 4)
    g.detail(lambda a: a.path(f"M{fmt(C - wx)} {WAIST + 16} Q{C} {WAIST + 22} {fmt(C + wx)} {WAIST + 16}", stroke=d,
                              stroke_width=3, fill="none", stroke_opacity=0.6))
    g.detail(lambda a: seam(a, [(C, WAIST + 20), (C + 2, 760), (C, 830)], d, 3, opacity=0.5))
    if "jeans" in extras:
        def denim(a):
            for s in (1, -1):
                a.path(f"M{C + 30 * s} {WAIST + 18} Q{C + 48 * s} {WAIST + 60} {C + 80 * s} {WAIST + 50}",
                       stroke=GOLD, stroke_width=2.5, fill="none", stroke_dasharray="6 5")
            button(a, C, WAIST + 10, 6, GOLD)
            for x, y in (centre[-1], (600 - centre[-1][0], centre[-1][1])):
                a.path(f"M{fmt(x - ws[-1])} {fmt(y - 16)} H{fmt(x + ws[-1])}", stroke=lighten(colour, 0.3),
                       stroke_width=4, stroke_opacity=0.7)
        g.detail(denim)
    if "cuffs" in extras:
        def cuffs(a):
            for x, y in (centre[-1], (600 - centre[-1][0], centre[-1][1])):
                a.rect(x - ws[-1] - 2, y - 24, 2 * ws[-1] + 4, 24, r=8, fill=darken(colour, 0.15), stroke=d,
                       stroke_width=2.5)
        g.detail(cuffs)
    if "stripe" in extras:
        def side_stripe(a):
            for s in (1, -1):
                pts = [(C + s * (96 + ease - 6), 740)] + [(x if s > 0 else 600 - x, y) for x, y in
                                                          [(cx + w - 6, cy) for (cx, cy), w in zip(centre[1:], ws[1:])]]
                seam(a, pts, WHITE, 6, opacity=0.9)
        g.detail(side_stripe)
    if "belt" in extras:
        g.detail(lambda a: (a.path(f"M{fmt(C - wx)} {WAIST} H{fmt(C + wx)} V{WAIST + 16} H{fmt(C - wx)}Z",
                                   fill=darken(colour, 0.45)),
                            a.rect(C - 12, WAIST - 2, 24, 20, r=4, fill=GOLD, stroke=darken(GOLD, 0.3),
                                   stroke_width=2)))
    return g


def shorts(colour, hem=850, ease=12, pattern=None, extras=()):
    return trousers(colour, hem, ease, 6, pattern, extras)


# -- dresses -------------------------------------------------------------------------

def dress(colour, neck="v", sleeve="strap", hem=1040, flare=70, pattern=None, extras=(), skirt_colour=None):
    g = Garment(colour, pattern)
    add_skirt(g, WAIST - 10, hem, flare, fill=skirt_colour)
    add_top(g, neck, sleeve, WAIST + 30, 4, 0)
    d = darken(colour, 0.3)
    wx = hw(WAIST, 6)
    if "belt" in extras:
        g.detail(lambda a: (a.path(f"M{fmt(C - wx)} {WAIST - 8} H{fmt(C + wx)} V{WAIST + 12} H{fmt(C - wx)}Z",
                                   fill=darken(colour, 0.25)),
                            a.rect(C - 12, WAIST - 10, 24, 24, r=5, fill=GOLD, stroke=darken(GOLD, 0.3),
                                   stroke_width=2)))
    if "sash" in extras:
        g.detail(lambda a: (a.path(f"M{fmt(C - wx)} {WAIST - 10} H{fmt(C + wx)} V{WAIST + 12} H{fmt(C - wx)}Z",
                                   fill=lighten(colour, 0.45)), bow(a, C + 40, WAIST, 0.9, lighten(colour, 0.45))))
    if "tiers" in extras:
        tiers = [WAIST + (hem - WAIST) * f for f in (0.36, 0.68)]

        def tier_lines(a):
            for y in tiers:
                t = (y - 720) / (hem - 720)
                half = 96 + 6 + flare * max(0.0, t)
                a.path(f"M{fmt(C - half)} {fmt(y)} Q{C} {fmt(y + 14)} {fmt(C + half)} {fmt(y)}", stroke=d,
                       stroke_width=3, fill="none", stroke_opacity=0.6)
        g.detail(tier_lines)
    if "buttons" in extras:
        g.detail(lambda a: [button(a, C, y, 5, lighten(colour, 0.5)) for y in range(380, WAIST, 44)])
    if "collar" in extras:
        def collar(a):
            for s in (1, -1):
                a.poly([(C, 356), (C + 36 * s, 338), (C + 46 * s, 376), (C + 8 * s, 380)], fill=WHITE,
                       stroke=d, stroke_width=2.5, stroke_linejoin="round")
        g.detail(collar)
    if "slit" in extras:
        g.detail(lambda a: seam(a, [(C + 60, hem - 280), (C + 70, hem)], d, 3))
    if "ruffle" in extras:
        def ruffle(a):
            half = 96 + 6 + flare
            n = 9
            x0 = C - half
            w = 2 * half / n
            a.path(f"M{fmt(x0)} {hem - 24} " + " ".join(
                f"Q{fmt(x0 + w * i + w / 2)} {hem + 22} {fmt(x0 + w * (i + 1))} {hem - 24}" for i in range(n)) + "Z",
                fill=lighten(colour, 0.3), stroke=d, stroke_width=2.5, stroke_linejoin="round")
        g.detail(ruffle, [(C - 110 - flare, hem - 24), (C + 110 + flare, hem + 14)])
    if "sparkle" in extras:
        g.detail(lambda a: [a.path(f"M{x} {y - 9} L{x + 2} {y - 2} L{x + 9} {y} L{x + 2} {y + 2} L{x} {y + 9} "
                                   f"L{x - 2} {y + 2} L{x - 9} {y} L{x - 2} {y - 2}Z", fill=WHITE)
                            for x, y in ((C - 50, 480), (C + 40, 700), (C - 70, 860), (C + 80, 960), (C + 10, 560))
                            if y < hem - 10])
    if "turtle" in extras:
        g.detail(lambda a: a.path(f"M{C - 34} 352 L{C - 30} 316 Q{C} 322 {C + 30} 316 L{C + 34} 352 Q{C} 364 {C - 34} 352Z",
                                  fill=colour, stroke=d, stroke_width=3), [(C - 36, 314), (C + 36, 366)])
    return g
