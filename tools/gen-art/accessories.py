"""Shared wardrobe categories (mode "common"): hair, shoes, bags and
jewellery, eight of each, in the body frame."""

import math

from character_art import HAND_R, HEAD, LEG_R, LEG_W, SKIN
from clothes import limb_piece
from garments import Garment, bow, button, seam
from geom import bbox, mirror_x
from svgkit import (darken, fmt, lighten, smooth_closed, smooth_open, GOLD, GOLD_DARK, GOLD_LIGHT, WHITE)

C = 300


def _item(name, colour, g=None, render=None, box=None, **kw):
    return dict(name=name, colour=colour, render=render or g.render, box=box or g.bbox(), **kw)


# -- hair ------------------------------------------------------------------------------

CAP = [(300, 30), (362, 40), (406, 80), (424, 140), (424, 214), (406, 204), (398, 152), (382, 126), (358, 112),
       (338, 132), (314, 108), (290, 130), (266, 110), (244, 130), (220, 124), (202, 152), (194, 204), (176, 214),
       (176, 140), (194, 80), (238, 40)]


def _head_under(a):
    a.path(smooth_closed(HEAD, 0.5), fill=SKIN)
    for s in (1, -1):
        a.ellipse(300 + 112 * s, 196, 15, 24, fill=SKIN)


def _shine(g, colour):
    hl = lighten(colour, 0.45)
    g.detail(lambda a: a.path("M226 84 Q258 52 300 48 Q280 60 262 76 Q244 90 236 104Z", fill=hl, fill_opacity=0.7))


def _strands(g, colour, lines):
    d = darken(colour, 0.3)
    g.detail(lambda a: [seam(a, pts, d, 3, opacity=0.45) for pts in lines])


def _hair(name, colour, pieces, extra=None, strands=()):
    g = Garment(colour, shade=0.14)
    for p in pieces:
        g.piece(p, tension=0.45)
    g.piece(CAP, tension=0.4)
    _shine(g, colour)
    _strands(g, colour, strands)
    if extra:
        extra(g)
    box = g.bbox()
    hb = bbox(HEAD)
    ibox = (min(box[0], hb[0] - 20), min(box[1], hb[1]), max(box[2], hb[2] + 20), max(box[3], hb[3] + 10))
    return _item(name, colour, g, icon_under=_head_under, icon_box=ibox)


def _both(pts):
    return [pts, mirror_x(pts)]


def hair_items():
    out = []
    long_lock = [(400, 110), (428, 160), (438, 300), (442, 460), (434, 566), (412, 574), (398, 440), (392, 300),
                 (396, 200)]
    out.append(_hair("Long & straight", "#8a5a44", _both(long_lock),
                     strands=[[(414, 220), (420, 400), (418, 540)], [(186, 220), (180, 400), (182, 540)]]))
    bob = [(400, 100), (432, 160), (440, 250), (430, 306), (398, 300), (398, 230), (398, 170)]
    out.append(_hair("Sleek bob", "#3b2a3f", _both(bob),
                     strands=[[(418, 200), (422, 290)], [(182, 200), (178, 290)]]))

    def pony(g):
        g.detail(lambda a: (a.circle(404, 72, 14, fill="#ff7eb6", stroke=darken("#ff7eb6", 0.4), stroke_width=3)),
                 [(388, 56), (420, 88)])
    tail = [(392, 60), (440, 52), (478, 104), (490, 220), (474, 340), (446, 380), (456, 270), (446, 170), (414, 94)]
    side = [(402, 120), (424, 170), (422, 250), (410, 262), (402, 200)]
    out.append(_hair("High ponytail", "#f2cf7a", [tail] + _both(side), pony,
                     strands=[[(460, 120), (474, 240), (462, 330)]]))

    def bun(g):
        g.detail(lambda a: a.path("M262 40 Q300 56 338 40", stroke="#a77bff", stroke_width=10, fill="none",
                                  stroke_linecap="round"))
    bun_shape = [(300, -12), (336, -4), (348, 22), (336, 46), (300, 54), (264, 46), (252, 22), (264, -4)]
    side = [(400, 120), (420, 170), (424, 260), (414, 270), (402, 190)]
    out.append(_hair("Top bun", "#ff9fcf", [bun_shape] + _both(side), bun,
                     strands=[[(278, 8), (300, -2), (324, 8)]]))

    tails = [(408, 130), (452, 160), (474, 250), (470, 350), (446, 420), (430, 370), (436, 270), (420, 190)]

    def ties(g):
        g.detail(lambda a: [bow(a, x, 150, 0.8, "#7fe3a8") for x in (418, 182)], [(392, 136), (444, 172), (156, 136),
                                                                               (208, 172)])
    out.append(_hair("Pigtails", "#b9a0ff", _both(tails), ties,
                     strands=[[(448, 200), (456, 300), (446, 380)], [(152, 200), (144, 300), (154, 380)]]))

    wavy = [(400, 110), (432, 160), (446, 240), (430, 300), (452, 370), (434, 440), (456, 510), (430, 580),
            (406, 570), (414, 500), (396, 440), (410, 370), (392, 300), (404, 230), (396, 170)]
    out.append(_hair("Mermaid waves", "#c4603f", _both(wavy),
                     strands=[[(420, 220), (412, 300), (428, 380), (418, 470)], [(180, 220), (188, 300), (172, 380),
                                                                              (182, 470)]]))
    pixie_side = [(398, 100), (426, 150), (428, 222), (412, 232), (404, 170)]

    def sweep(g):
        g.piece([(206, 120), (260, 84), (330, 86), (396, 120), (392, 150), (340, 128), (290, 134), (240, 160),
                 (208, 170)], tension=0.45)
    out.append(_hair("Pixie cut", "#f3e7cf", _both(pixie_side), sweep))

    beads = []
    for k in range(9):
        beads.append((418 + 6 * math.sin(k * 1.3), 200 + k * 44))

    def braid(g):
        for i, (x, y) in enumerate(beads):
            g.piece([(x - 24, y), (x, y - 28), (x + 24, y), (x, y + 28)], tension=0.6)
        g.detail(lambda a: (a.circle(beads[-1][0], beads[-1][1] + 30, 9, fill="#ff7eb6"),
                            a.path(f"M{fmt(beads[-1][0] - 16)} {fmt(beads[-1][1] + 36)} L{fmt(beads[-1][0])} "
                                   f"{fmt(beads[-1][1] + 90)} L{fmt(beads[-1][0] + 16)} {fmt(beads[-1][1] + 36)}Z",
                                   fill="#6b4432")), [(beads[-1][0] - 18, beads[-1][1]), (beads[-1][0] + 18, beads[-1][1] + 92)])
    side = [(198, 110), (176, 170), (176, 260), (190, 268), (198, 190)]
    out.append(_hair("Side braid", "#6b4432", [side], braid))
    return out


# -- shoes -----------------------------------------------------------------------------

def _feet(g, pts, fill=None):
    for p in (pts, mirror_x(pts)):
        g.piece(p, fill=fill, tension=0.45)


def _foot_shape(top, margin=6):
    x0 = 316 - margin + 6
    return [(x0, top + 6), (342, top), (364 + margin - 6, top + 8), (366, 1360), (364, 1394), (348, 1408),
            (328, 1406), (314, 1384), (x0, 1350)]


def _sole(g, colour, y=1394):
    def draw(a):
        for s in (1, -1):
            pts = [(316, y), (366, y), (364, 1402), (348, 1412), (328, 1410), (314, 1400)]
            a.path(smooth_closed(pts if s == 1 else mirror_x(pts), 0.4), fill=colour)
    g.detail(draw, [(312, y), (368, 1414), (232, y), (288, 1414)])


def shoe_items():
    out = []
    g = Garment("#fdfbff", outline="#9c95ae")
    _feet(g, _foot_shape(1318))

    def sneaker(a):
        for s in (1, -1):
            x0, x1 = (332, 352) if s > 0 else (268, 248)
            for y in (1334, 1350, 1366):
                a.path(f"M{x0} {y} L{x1} {y + 2}", stroke="#9c95ae", stroke_width=3, stroke_linecap="round")
            x = 362 if s > 0 else 238
            a.path(f"M{x} 1352 Q{x - 16 * s} 1372 {x - 40 * s} 1384", stroke="#ff7eb6", stroke_width=6, fill="none",
                   stroke_linecap="round")
    g.detail(sneaker)
    _sole(g, "#e9e4f2")
    out.append(_item("White sneakers", g.colour, g))

    g = Garment("#ff7eb6")
    _feet(g, [(318, 1356), (340, 1348), (364, 1356), (366, 1392), (348, 1408), (328, 1406), (314, 1384)])
    g.detail(lambda a: [bow(a, x, 1356, 0.5, "#ffd6ea") for x in (341, 259)])
    _sole(g, darken("#ff7eb6", 0.35), 1400)
    out.append(_item("Pink pumps", g.colour, g))

    g = Garment("#b07a52")
    _feet(g, [(316, 1246), (358, 1246), (362, 1300), (368, 1356), (366, 1394), (348, 1410), (328, 1408), (312, 1384),
              (314, 1300)])
    g.detail(lambda a: [a.rect(x, 1246, 46, 18, r=6, fill=darken("#b07a52", 0.2)) for x in (314, 240)])
    _sole(g, darken("#b07a52", 0.45), 1398)
    out.append(_item("Ankle boots", g.colour, g))

    g = Garment("#4a3566")
    o, centre, ws = limb_piece(LEG_R, LEG_W, 0.56, 1.0, lambda t: 5)
    for p in (o, mirror_x(o)):
        g.piece(p, tension=0.35)
    _feet(g, _foot_shape(1300))
    top_y = centre[0][1] + 20
    g.detail(lambda a: [seam(a, [(x, top_y), (x + 2 * s, 1300)], lighten("#4a3566", 0.25), 3)
                        for x, s in ((centre[0][0] + 8, -1), (600 - centre[0][0] - 8, 1))])
    _sole(g, "#2a1d3d", 1398)
    out.append(_item("Knee boots", g.colour, g))

    g = Garment("#ffd35c")

    def sandal(a):
        for s in (1, -1):
            m = (lambda pts: pts) if s > 0 else mirror_x
            for y in (1342, 1372):
                pts = m([(318, y + 4), (342, y - 2), (364, y + 4)])
                a.path(smooth_open(pts), stroke=GOLD_DARK, stroke_width=11, fill="none", stroke_linecap="round")
                a.path(smooth_open(pts), stroke=GOLD, stroke_width=6, fill="none", stroke_linecap="round")
            pts = m([(324, 1316), (340, 1322), (354, 1316)])
            a.path(smooth_open(pts), stroke=GOLD, stroke_width=6, fill="none", stroke_linecap="round")
    g.detail(sandal, [(312, 1310), (370, 1390), (230, 1310), (288, 1390)])
    _sole(g, "#c98a4a", 1398)
    out.append(_item("Gold sandals", g.colour, render=g.render, box=(226, 1304, 374, 1420)))

    g = Garment("#c6a8f0")
    _feet(g, [(318, 1362), (340, 1356), (364, 1362), (366, 1394), (348, 1408), (328, 1406), (314, 1386)])
    g.detail(lambda a: [a.circle(x, 1364, 6, fill="#ffffff") for x in (341, 259)])
    _sole(g, darken("#c6a8f0", 0.35), 1400)
    out.append(_item("Ballet flats", g.colour, g))

    g = Garment("#ffd84d")
    _feet(g, [(312, 1170), (364, 1170), (368, 1260), (370, 1356), (368, 1394), (348, 1410), (328, 1408), (310, 1384),
              (310, 1260)])
    g.detail(lambda a: [a.rect(x, 1170, 58, 20, r=8, fill=lighten("#ffd84d", 0.4)) for x in (310, 232)])
    _sole(g, "#e0a82e", 1396)
    out.append(_item("Rain boots", g.colour, g))

    g = Garment("#f0e6ff", pattern=("sequins", None, 9, 3, ["#ffffff", "#e3d3ff", "#ffd6ea", "#d8dbe8"]))
    _feet(g, [(318, 1350), (340, 1344), (364, 1350), (366, 1392), (348, 1408), (328, 1406), (314, 1384)])
    g.detail(lambda a: [a.path(smooth_open([(x - 20, 1330), (x, 1322), (x + 20, 1330)]), stroke="#c6a8f0",
                               stroke_width=6, fill="none", stroke_linecap="round") for x in (341, 259)])
    _sole(g, "#a77bff", 1400)
    out.append(_item("Glass slippers", "#f0e6ff", g))
    return out


# -- bags --------------------------------------------------------------------------------

HX, HY = HAND_R


def _handle(a, x0, x1, top, y, colour, width=8):
    a.path(f"M{fmt(x0)} {fmt(y)} C{fmt(x0)} {fmt(top)} {fmt(x1)} {fmt(top)} {fmt(x1)} {fmt(y)}",
           stroke=darken(colour, 0.35), stroke_width=width + 4, fill="none", stroke_linecap="round")
    a.path(f"M{fmt(x0)} {fmt(y)} C{fmt(x0)} {fmt(top)} {fmt(x1)} {fmt(top)} {fmt(x1)} {fmt(y)}",
           stroke=colour, stroke_width=width, fill="none", stroke_linecap="round")


def bag_items():
    out = []
    col = "#ff7eb6"
    g = Garment(col)
    g.underlay(lambda a: _handle(a, HX - 30, HX + 30, HY - 70, HY + 50, lighten(col, 0.2)), [(HX - 40, HY - 50)])
    g.piece([(HX - 46, HY + 48), (HX + 46, HY + 48), (HX + 56, HY + 140), (HX - 56, HY + 140)], tension=0.15)
    g.detail(lambda a: (a.path(f"M{HX - 48} {HY + 78} H{HX + 48}", stroke=darken(col, 0.3), stroke_width=3),
                        a.rect(HX - 10, HY + 70, 20, 18, r=4, fill=GOLD, stroke=GOLD_DARK, stroke_width=2)))
    out.append(_item("Pink handbag", col, g))

    col = "#3fd0c9"
    g = Garment(col, pattern=("stripes", "#ffffff", 36, 12))
    g.underlay(lambda a: _handle(a, HX - 28, HX + 28, HY - 60, HY + 44, "#f6eddc", 7), [(HX - 40, HY - 44)])
    g.piece([(HX - 58, HY + 40), (HX + 58, HY + 40), (HX + 66, HY + 180), (HX - 66, HY + 180)], tension=0.1)
    out.append(_item("Teal tote", col, g))

    col = GOLD
    g = Garment(col, pattern=("sequins", None, 10, 3.5, [GOLD_LIGHT, "#ffe27a", "#f0b43a"]))
    g.piece([(HX - 56, HY - 18), (HX + 56, HY - 18), (HX + 60, HY + 34), (HX - 60, HY + 34)], tension=0.15)
    g.detail(lambda a: (a.path(f"M{HX - 56} {HY - 16} L{HX} {HY + 14} L{HX + 56} {HY - 16}", stroke=GOLD_DARK,
                               stroke_width=3, fill="none"), a.circle(HX, HY + 14, 6, fill=WHITE, stroke=GOLD_DARK,
                                                                      stroke_width=2)))
    out.append(_item("Gold clutch", col, g))

    col = "#ff6b81"
    from ui_art import heart_path
    g = Garment(col)
    g.underlay(lambda a: a.path(f"M{HX - 30} {HY + 60} L{HX} {HY - 10} L{HX + 30} {HY + 60}", stroke=GOLD,
                                stroke_width=4, fill="none", stroke_dasharray="6 3"), [(HX - 32, HY - 12)])
    hp = [(HX, HY + 150), (HX - 66, HY + 96), (HX - 60, HY + 52), (HX - 30, HY + 44), (HX, HY + 66),
          (HX + 30, HY + 44), (HX + 60, HY + 52), (HX + 66, HY + 96)]
    g.piece(hp, tension=0.45)
    g.detail(lambda a: a.path("M{0} {1} Q{2} {3} {4} {5}".format(HX - 44, HY + 70, HX - 36, HY + 56, HX - 20, HY + 58),
                              stroke=WHITE, stroke_width=5, fill="none", stroke_linecap="round", stroke_opacity=0.7))
    out.append(_item("Heart purse", col, g))

    col = "#a77bff"

    def crossbody(x0, y0):
        g = Garment(col)
        strap = f"M{x0} {y0} L404 690"
        g.underlay(lambda a: (a.path(strap, stroke=darken(col, 0.35), stroke_width=12, stroke_linecap="round"),
                              a.path(strap, stroke=col, stroke_width=8, stroke_linecap="round")),
                   [(x0 - 8, y0 - 8), (412, 698)])
        g.piece([(372, 690), (436, 690), (440, 760), (368, 760)], tension=0.15)
        g.detail(lambda a: (a.path("M370 712 Q404 732 438 712", stroke=darken(col, 0.3), stroke_width=3, fill="none"),
                            button(a, 404, 722, 6, GOLD)))
        return g
    g = crossbody(226, 364)
    icon = crossbody(361, 610)
    out.append(_item("Crossbody bag", col, g, icon_render=icon.render, icon_box=icon.bbox()))

    col = "#d7b48a"
    g = Garment(col)
    g.underlay(lambda a: _handle(a, HX - 26, HX + 26, HY - 50, HY + 54, darken(col, 0.2), 6), [(HX - 30, HY - 34)])
    g.piece([(HX - 44, HY + 50), (HX + 44, HY + 50), (HX + 52, HY + 150), (HX, HY + 162), (HX - 52, HY + 150)],
            tension=0.35)
    g.detail(lambda a: (a.path(f"M{HX - 42} {HY + 66} Q{HX} {HY + 80} {HX + 42} {HY + 66}", stroke=darken(col, 0.4),
                               stroke_width=4, fill="none"),
                        a.path(f"M{HX + 10} {HY + 74} l6 30 M{HX + 16} {HY + 74} l12 26", stroke=darken(col, 0.4),
                               stroke_width=3)))
    out.append(_item("Bucket bag", col, g))

    col = "#e8c98e"
    g = Garment(col, pattern=("check", "#b8904f", 14))
    g.underlay(lambda a: _handle(a, HX - 40, HX + 40, HY - 70, HY + 60, "#b8904f", 8), [(HX - 50, HY - 48)])
    g.piece([(HX - 66, HY + 56), (HX + 66, HY + 56), (HX + 58, HY + 160), (HX - 58, HY + 160)], tension=0.2)
    g.detail(lambda a: bow(a, HX + 30, HY + 70, 0.8, "#ff8a80"))
    out.append(_item("Straw basket", col, g))

    col = "#fdfbff"
    g = Garment(col, outline="#b8b2c8")

    def pearls(a):
        for k in range(13):
            t = k / 12
            x = HX - 34 + 68 * t
            y = HY + 56 - math.sin(math.pi * t) * 96
            a.circle(x, y, 6, fill="#fff8ee", stroke="#d8cbb8", stroke_width=1.5)
    g.underlay(pearls, [(HX - 42, HY - 46), (HX + 42, HY + 60)])
    g.piece([(HX - 44, HY + 54), (HX + 44, HY + 54), (HX + 50, HY + 120), (HX, HY + 132), (HX - 50, HY + 120)],
            tension=0.45)
    g.detail(lambda a: a.circle(HX, HY + 80, 8, fill="#ffd6ea", stroke="#e0529a", stroke_width=2))
    out.append(_item("Pearl mini bag", col, g))
    return out


# -- jewellery ---------------------------------------------------------------------------

def _arc(n, x0, x1, y_top, depth):
    pts = []
    for k in range(n):
        t = k / (n - 1)
        pts.append((x0 + (x1 - x0) * t, y_top + math.sin(math.pi * t) * depth))
    return pts


def _jewel(name, colour, draw, box, **kw):
    return dict(name=name, colour=colour, render=draw, box=box, **kw)


def jewellery_items():
    out = []

    def pearls(a):
        for x, y in _arc(15, 258, 342, 346, 50):
            a.circle(x, y + 1.5, 6.5, fill="#d8cbb8")
            a.circle(x, y, 6.5, fill="#fff8ee")
            a.circle(x - 2, y - 2, 2.2, fill=WHITE)
    out.append(_jewel("Pearl necklace", "#fff8ee", pearls, (248, 336, 352, 406)))

    def heart(a):
        from ui_art import heart_path
        a.path("M266 344 Q282 400 300 414 Q318 400 334 344", stroke=GOLD_DARK, stroke_width=3, fill="none")
        a.path(heart_path(300, 428, 15), fill=GOLD_DARK, transform="translate(0,2)")
        a.path(heart_path(300, 428, 15), fill=GOLD)
        a.circle(294, 422, 3, fill=WHITE)
    out.append(_jewel("Heart locket", GOLD, heart, (260, 338, 340, 450)))

    def choker(a):
        a.path("M274 326 Q300 338 326 326", stroke="#3d2a55", stroke_width=9, fill="none", stroke_linecap="round")
        a.circle(300, 344, 7, fill="#ff5fa8", stroke="#e0529a", stroke_width=2)
        a.circle(298, 342, 2, fill=WHITE)
    out.append(_jewel("Velvet choker", "#3d2a55", choker, (266, 318, 334, 354)))

    def layered(a, icon=False):
        from svgkit import star_pts
        a.path("M270 344 Q300 386 330 344", stroke=GOLD, stroke_width=3, fill="none")
        a.path("M262 344 Q300 424 338 344", stroke=GOLD, stroke_width=3, fill="none")
        a.poly(star_pts(300, 392, 11, 5), fill=GOLD_DARK, transform="translate(0,2)")
        a.poly(star_pts(300, 392, 11, 5), fill=GOLD_LIGHT)
        if icon:
            return
        for x in (447, 153):
            a.path(f"M{x - 16} 778 Q{x} 786 {x + 16} 778", stroke=GOLD, stroke_width=5, fill="none",
                   stroke_linecap="round")
    out.append(_jewel("Layered chains", GOLD, layered, (128, 336, 472, 792),
                      icon_render=lambda a: layered(a, True), icon_box=(252, 330, 348, 410)))

    def hoops(a, ear=112, ey=236):
        for s in (1, -1):
            a.circle(300 + ear * s, ey, 14, fill="none", stroke=GOLD_DARK, stroke_width=6)
            a.circle(300 + ear * s, ey - 2, 14, fill="none", stroke=GOLD, stroke_width=4)
        a.path("M274 346 Q300 372 326 346", stroke=GOLD, stroke_width=3, fill="none")
        a.circle(300, 362, 5, fill=GOLD)
    out.append(_jewel("Gold hoops", GOLD, hoops, (166, 210, 434, 372),
                      icon_render=lambda a: hoops(a, 40, 320), icon_box=(250, 296, 350, 376)))

    def bib(a):
        cols = ["#3fd0c9", "#ff7eb6", "#a77bff", "#ffd35c"]
        pts = _arc(9, 264, 336, 348, 40)
        a.path(smooth_open(pts), stroke=GOLD, stroke_width=4, fill="none")
        for i, (x, y) in enumerate(pts[1:-1]):
            r = 8 + 4 * math.sin(math.pi * (i + 1) / 8)
            a.circle(x, y + 6, r, fill=darken(cols[i % 4], 0.25))
            a.circle(x, y + 4, r, fill=cols[i % 4])
            a.circle(x - r * 0.3, y + 4 - r * 0.3, r * 0.3, fill=WHITE, fill_opacity=0.8)
    out.append(_jewel("Gem bib", "#3fd0c9", bib, (250, 336, 350, 410)))

    def shells(a):
        cols = ["#ff9f7e", "#fff2c2", "#7fd6ff", "#ffffff", "#ffd84d"]
        for i, (x, y) in enumerate(_arc(13, 262, 338, 344, 44)):
            a.circle(x, y, 5, fill=cols[i % 5], stroke=darken(cols[i % 5], 0.3), stroke_width=1.5)
        a.path("M288 400 Q300 380 312 400 Q300 412 288 400Z", fill="#ffc2b0", stroke="#e08a70", stroke_width=2)
    out.append(_jewel("Shell beads", "#ff9f7e", shells, (254, 336, 346, 412)))

    def bow_set(a, ear=112, ey=222):
        a.path("M274 326 Q300 338 326 326", stroke="#ff5fa8", stroke_width=8, fill="none", stroke_linecap="round")
        bow(a, 300, 336, 0.55, "#ff5fa8")
        for s in (1, -1):
            a.path(f"M{300 + ear * s} {ey} v14", stroke=GOLD, stroke_width=2)
            a.circle(300 + ear * s, ey + 20, 7, fill="#fff8ee", stroke="#d8cbb8", stroke_width=1.5)
    out.append(_jewel("Bow & pearls", "#ff5fa8", bow_set, (176, 214, 424, 352),
                      icon_render=lambda a: bow_set(a, 44, 326), icon_box=(248, 312, 352, 372)))
    return out


def items(cat):
    return {"hair": hair_items, "shoes": shoe_items, "bag": bag_items, "jewellery": jewellery_items}[cat]()
