"""The world map of the main menu: one large picture (roads, city districts,
landmarks and the winding route) cut into tiles, the level markers drawn over it, the
play control's level badge and the level-list button, and
assets/data/levels/world_map.json, which tells the game where each marker stands on the
map and how the tiles lie.

The game draws the tiles, not the whole picture: only those the camera sees are
rasterised. Each tile is the whole picture's drawing with its view box moved to the
tile, keeping only the shapes that reach it, so side by side they give the whole
picture's pixels. Each also reaches TILE_BLEED units into its neighbours (the same
drawing there): where a tile's pixel size is not whole, its raster's last row and column
come out partly transparent, and the neighbour drawn over it covers them, so no seam
shows at any size. `python3 map_art.py --whole FILE` writes the uncut
picture (the tests compare the tiles against it).

World space: one world unit per reference px; the map's centre is the world
origin, y up. Markers keep clear of the map's edges by at least half a view
(540 x 960 units), so a glide that centres a marker never shows past the map;
the map is wide enough for that on screens up to 3:4 (half a view 720 wide).
"""

import argparse
import math
import random

from svgkit import (Art, circle_path, darken, fmt, lighten, rrect_path, smooth_open, star_pts,
                    rounded_poly, GOLD, GOLD_DARK, GOLD_LIGHT, GREY, GREY_DARK, MINT, MINT_DARK,
                    PINK, PINK_DARK, PINK_LIGHT, PINK_PALE, PLUM, PLUM_DARK, PURPLE, PURPLE_DARK,
                    PURPLE_LIGHT, PURPLE_PALE, TEAL, TEAL_DARK, TEAL_LIGHT, WHITE, CREAM)
from svg_bounds import element_bounds, overlaps
from ui_art import heart_path, sized

MAP_W, MAP_H = 2160, 5800
# Tiles divide the map exactly; a quarter of the map's width and a tenth of its height
# keeps the few a screen shows small (at most 3 x 5 of them on a 9:16 screen).
TILE_W, TILE_H = 540, 580
TILE_BLEED = 12
TILE_PREFIX = "map/world/tile"
LEVELS = 40
# Half the view (1080 x 1920 reference screen at one world unit per px), and the
# widest half view the map serves (a 3:4 screen of the same height).
VIEW_HALF_W, VIEW_HALF_H = 540, 960
WIDEST_HALF_W = 720
MARKER_SIZE = 110
# The route's sideways swing and its period in markers.
SWING = 330
PERIOD = 10
GRASS = "#dff5d8"
WATER = "#bfe6f7"


def marker_points():
    """World positions of the markers, level 0 at the bottom."""
    y0 = -(MAP_H / 2 - VIEW_HALF_H - 20)
    y1 = MAP_H / 2 - VIEW_HALF_H - 20
    x_limit = MAP_W / 2 - WIDEST_HALF_W
    pts = []
    for i in range(LEVELS):
        x = SWING * math.sin(i * 2 * math.pi / PERIOD)
        x = max(-x_limit + 10, min(x_limit - 10, x))
        y = y0 + (y1 - y0) * i / (LEVELS - 1)
        pts.append((round(x, 1), round(y, 1)))
    return pts


def to_svg(p):
    return (p[0] + MAP_W / 2, MAP_H / 2 - p[1])


# -- map pieces -------------------------------------------------------------------

def _building(a, x, y, w, h, col, rng):
    a.path(rrect_path(x, y - h, w, h, 6), fill=col)
    a.path(rrect_path(x - 4, y - h - 10, w + 8, 14, 5), fill=darken(col, 0.18))
    cols = max(1, int(w // 26))
    rows = max(1, int(h // 34))
    for r in range(rows):
        for c in range(cols):
            if rng.random() < 0.8:
                wx = x + 8 + c * (w - 16) / cols
                wy = y - h + 12 + r * (h - 20) / rows
                a.rect(wx, wy, max(8, (w - 16) / cols - 8), 14, 3, fill=lighten(col, 0.65))


def _district(a, rng, cx, cy, w, h, base):
    a.path(rrect_path(cx - w / 2, cy - h / 2, w, h, 40), fill=lighten(base, 0.55))
    a.path(rrect_path(cx - w / 2 + 14, cy - h / 2 + 14, w - 28, h - 28, 30), fill=lighten(base, 0.35))
    x = cx - w / 2 + 30
    while x < cx + w / 2 - 70:
        bw = rng.uniform(50, 90)
        bh = rng.uniform(70, min(170, h - 60))
        col = rng.choice((base, darken(base, 0.08), lighten(base, 0.15)))
        _building(a, x, cy + h / 2 - 30, bw, bh, col, rng)
        x += bw + rng.uniform(12, 26)


def _tree(a, x, y, s):
    a.rect(x - 5 * s, y, 10 * s, 22 * s, 3, fill="#b98a6a")
    a.circle(x, y - 6 * s, 24 * s, fill=MINT_DARK)
    a.circle(x - 8 * s, y - 12 * s, 14 * s, fill=MINT)


def _park(a, rng, cx, cy, rx, ry):
    a.ellipse(cx, cy, rx, ry, fill="#c3ecb8")
    a.ellipse(cx, cy, rx * 0.45, ry * 0.35, fill=WATER)
    a.ellipse(cx, cy, rx * 0.2, ry * 0.15, fill=lighten(WATER, 0.5))
    for _ in range(9):
        t = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(0.6, 0.9)
        _tree(a, cx + rx * r * math.cos(t), cy + ry * r * math.sin(t), rng.uniform(0.8, 1.2))


def _ferris_wheel(a, cx, cy, r):
    a.path(f"M{fmt(cx - r * 0.6)} {fmt(cy + r * 1.25)} L{fmt(cx)} {fmt(cy)} L{fmt(cx + r * 0.6)} "
           f"{fmt(cy + r * 1.25)}", stroke=PURPLE_DARK, stroke_width=10, fill="none", stroke_linecap="round")
    a.circle(cx, cy, r, fill="none", stroke=PINK, stroke_width=10)
    for k in range(8):
        t = k * math.pi / 4
        x, y = cx + r * math.cos(t), cy + r * math.sin(t)
        a.path(f"M{fmt(cx)} {fmt(cy)} L{fmt(x)} {fmt(y)}", stroke=PINK_LIGHT, stroke_width=4)
        a.circle(x, y, 14, fill=(GOLD, TEAL, PURPLE, PINK_DARK)[k % 4])
    a.circle(cx, cy, 12, fill=PURPLE_DARK)


def _tower(a, cx, base_y, h):
    a.path(f"M{fmt(cx - h * 0.22)} {fmt(base_y)} Q{fmt(cx - h * 0.05)} {fmt(base_y - h * 0.5)} {fmt(cx)} "
           f"{fmt(base_y - h)} Q{fmt(cx + h * 0.05)} {fmt(base_y - h * 0.5)} {fmt(cx + h * 0.22)} {fmt(base_y)}Z",
           fill=PLUM)
    a.path(f"M{fmt(cx - h * 0.12)} {fmt(base_y)} Q{fmt(cx)} {fmt(base_y - h * 0.3)} {fmt(cx + h * 0.12)} "
           f"{fmt(base_y)}Z", fill=lighten(PLUM, 0.6))
    for f in (0.35, 0.62):
        w = h * 0.22 * (1 - f) + 10
        a.rect(cx - w, base_y - h * f - 6, 2 * w, 12, 4, fill=PLUM_DARK)
    a.circle(cx, base_y - h - 8, 9, fill=GOLD)


def _fountain(a, cx, cy):
    a.ellipse(cx, cy, 80, 34, fill=darken(PURPLE_PALE, 0.12))
    a.ellipse(cx, cy - 4, 68, 26, fill=WATER)
    a.rect(cx - 10, cy - 70, 20, 66, 6, fill=PURPLE_LIGHT)
    a.ellipse(cx, cy - 70, 40, 14, fill=PURPLE_LIGHT)
    for dx in (-26, 0, 26):
        a.path(f"M{fmt(cx)} {fmt(cy - 78)} Q{fmt(cx + dx)} {fmt(cy - 120)} {fmt(cx + dx * 1.6)} {fmt(cy - 76)}",
               stroke=WHITE, stroke_width=6, fill="none", stroke_linecap="round", stroke_opacity=0.9)


def _boutique(a, cx, base_y, col):
    a.path(rrect_path(cx - 70, base_y - 110, 140, 110, 10), fill=col)
    # Striped awning.
    for k in range(7):
        a.path(f"M{fmt(cx - 80 + k * 160 / 7)} {fmt(base_y - 112)} h{fmt(160 / 7)} v26 "
               f"q{fmt(-80 / 7)} 14 {fmt(-160 / 7)} 0Z", fill=WHITE if k % 2 else PINK)
    a.rect(cx - 50, base_y - 70, 40, 50, 4, fill=lighten(TEAL_LIGHT, 0.3))
    a.rect(cx + 10, base_y - 70, 34, 70, 4, fill=darken(col, 0.25))
    a.path(heart_path(cx, base_y - 135, 14), fill=PINK_DARK)


def _road(a, pts, width, col, edge):
    d = smooth_open(pts)
    a.path(d, stroke=edge, stroke_width=width + 16, fill="none", stroke_linecap="round", stroke_linejoin="round")
    a.path(d, stroke=col, stroke_width=width, fill="none", stroke_linecap="round", stroke_linejoin="round")


def world_map(markers):
    a = Art("map/world_map", MAP_W, MAP_H)
    rng = random.Random(2024)
    # The meadow runs on under the outer tiles' bleed, so the map's own edges are not a
    # border of transparent pixels where a tile lands between two pixels.
    a.rect(-TILE_BLEED, -TILE_BLEED, MAP_W + 2 * TILE_BLEED, MAP_H + 2 * TILE_BLEED, fill=GRASS)
    # Soft patches of lighter and darker meadow.
    for _ in range(40):
        a.ellipse(rng.uniform(0, MAP_W), rng.uniform(0, MAP_H), rng.uniform(120, 260), rng.uniform(60, 140),
                  fill=rng.choice(("#e9f9e2", "#d3efca", "#f3f9dc")))
    # A river crossing the map twice.
    for y_mid, amp in ((1500, 160), (4100, -180)):
        pts = [(x, y_mid + amp * math.sin(x / 300.0)) for x in range(-100, MAP_W + 200, 150)]
        _road(a, pts, 110, WATER, lighten(TEAL_LIGHT, 0.2))
        for x in range(60, MAP_W, 360):
            y = y_mid + amp * math.sin(x / 300.0)
            a.path(rrect_path(x - 20, y - 80, 40, 160, 8), fill=CREAM)
    # Side streets: straight cross roads every few hundred units.
    for y in range(420, MAP_H, 700):
        _road(a, [(-50, y), (MAP_W + 50, y + 40)], 46, "#fbf1e6", "#eadccc")
    # Districts along both sides of the route.
    palette = (PINK_LIGHT, PURPLE_LIGHT, "#ffd3b0", TEAL_LIGHT, "#ffe79e", "#f7c6ff")
    for i, y in enumerate(range(200, MAP_H - 200, 460)):
        base = palette[i % len(palette)]
        _district(a, rng, 210, y, 340, 300, base)
        _district(a, rng, MAP_W - 210, y + 200, 340, 300, palette[(i + 3) % len(palette)])
        # A second row of smaller blocks towards the route on the wide map.
        _district(a, rng, 520, y + 230, 220, 240, palette[(i + 1) % len(palette)])
        _district(a, rng, MAP_W - 520, y - 20, 220, 240, palette[(i + 4) % len(palette)])
    # Parks and landmarks, one of each now and then up the route.
    landmarks = (
        lambda y: _park(a, rng, 360, y, 220, 130),
        lambda y: _ferris_wheel(a, MAP_W - 300, y, 110),
        lambda y: _tower(a, 290, y + 120, 300),
        lambda y: _fountain(a, MAP_W - 290, y + 40),
        lambda y: _boutique(a, 300, y + 60, PURPLE_LIGHT),
        lambda y: _park(a, rng, MAP_W - 330, y, 200, 120),
        lambda y: _boutique(a, MAP_W - 300, y + 60, PINK_LIGHT),
    )
    for i, y in enumerate(range(380, MAP_H - 300, 680)):
        landmarks[i % len(landmarks)](y)
    for _ in range(90):
        x = rng.choice((rng.uniform(30, 640), rng.uniform(MAP_W - 640, MAP_W - 30)))
        _tree(a, x, rng.uniform(40, MAP_H - 40), rng.uniform(0.7, 1.1))
    # The route: a wide pale road through every marker, a dashed line along it.
    svg_pts = [to_svg(p) for p in markers]
    route = [(svg_pts[0][0], svg_pts[0][1] + 260)] + svg_pts + [(svg_pts[-1][0], svg_pts[-1][1] - 260)]
    _road(a, route, 84, "#fff6ea", PINK_LIGHT)
    a.path(smooth_open(route), stroke=PINK, stroke_width=8, fill="none", stroke_dasharray="26 22",
           stroke_linecap="round")
    # Start and finish.
    sx, sy = route[0]
    a.path(rrect_path(sx - 120, sy - 30, 240, 60, 30), fill=PINK_DARK)
    fx, fy = route[-1]
    a.path(rounded_poly(star_pts(fx, fy, 90, 40), 8), fill=GOLD, stroke=GOLD_DARK, stroke_width=8)
    for k in range(12):
        a.path(heart_path(rng.uniform(40, MAP_W - 40), rng.uniform(40, MAP_H - 40), 12), fill=PINK_LIGHT,
               fill_opacity=0.7)
    return sized(a)


def tile_name(row, col):
    """Row 0 is the map's top (north) edge, column 0 its left edge."""
    return f"{TILE_PREFIX}_{row}_{col}"


def map_tiles(whole):
    assert MAP_W % TILE_W == 0 and MAP_H % TILE_H == 0, "tiles must divide the map exactly"
    bounds = [element_bounds(raw) for raw in whole.body]
    tiles = []
    for row in range(MAP_H // TILE_H):
        for col in range(MAP_W // TILE_W):
            x0, y0 = col * TILE_W - TILE_BLEED, row * TILE_H - TILE_BLEED
            w, h = TILE_W + 2 * TILE_BLEED, TILE_H + 2 * TILE_BLEED
            t = Art(tile_name(row, col), w, h, (x0, y0, w, h))
            t.defs = list(whole.defs)
            t.body = [raw for raw, b in zip(whole.body, bounds) if overlaps(b, x0, y0, x0 + w, y0 + h)]
            tiles.append(sized(t))
    return tiles


# -- markers --------------------------------------------------------------------

def _disc(a, c, r, fill, rim):
    a.circle(c, c + 5, r, fill=darken(rim, 0.25))
    a.circle(c, c, r, fill=rim)
    a.circle(c, c, r - 9, fill=fill)


def marker_locked():
    s = MARKER_SIZE
    a = Art("map/marker_locked", s, s)
    c = s / 2
    _disc(a, c, c - 6, lighten(GREY, 0.35), GREY_DARK)
    # A padlock.
    a.path(f"M{fmt(c - 14)} {fmt(c - 2)} V{fmt(c - 14)} A14 14 0 0 1 {fmt(c + 14)} {fmt(c - 14)} V{fmt(c - 2)}",
           stroke=GREY_DARK, stroke_width=7, fill="none")
    a.path(rrect_path(c - 22, c - 4, 44, 32, 7), fill=GREY_DARK)
    a.circle(c, c + 10, 5, fill=lighten(GREY, 0.5))
    return sized(a)


def marker_done():
    s = MARKER_SIZE
    a = Art("map/marker_done", s, s)
    c = s / 2
    _disc(a, c, c - 6, lighten(MINT, 0.4), MINT_DARK)
    a.path(f"M{fmt(c - 22)} {fmt(c + 2)} L{fmt(c - 6)} {fmt(c + 18)} L{fmt(c + 24)} {fmt(c - 14)}",
           stroke=WHITE, stroke_width=12, fill="none", stroke_linecap="round", stroke_linejoin="round")
    return sized(a)


def marker_flag():
    """The green flag planted beside a completed level."""
    a = Art("map/marker_flag", 60, 90)
    a.rect(6, 6, 7, 80, 3, fill=PLUM)
    a.path("M13 8 Q34 0 56 12 Q36 24 13 38Z", fill=MINT_DARK)
    a.path("M13 8 Q30 4 44 12 Q30 18 13 26Z", fill=MINT)
    return sized(a)


def marker_current():
    s = 150
    a = Art("map/marker_current", s, s)
    c = s / 2
    a.circle(c, c + 6, 58, fill=PINK_DARK)
    a.circle(c, c, 58, fill=a.linear([(0, PINK_LIGHT), (1, PINK)]))
    a.circle(c, c, 46, fill=WHITE)
    a.path(rounded_poly(star_pts(c, c + 2, 34, 15), 4), fill=GOLD, stroke=GOLD_DARK, stroke_width=4)
    return sized(a)


def marker_light():
    """The glow under the current level's marker."""
    s = 260
    a = Art("map/marker_light", s, s)
    a.circle(s / 2, s / 2, s / 2, fill=a.radial([(0, GOLD_LIGHT, 0.95), (0.45, GOLD, 0.55), (1, GOLD, 0)]))
    return sized(a)


def level_list_icon():
    """The main menu's level-list button: a round button with a little list on it."""
    s = 150
    a = Art("map/level_list_button", s, s)
    c = s / 2
    a.circle(c, c + 6, 68, fill=PURPLE_DARK)
    a.circle(c, c, 68, fill=a.linear([(0, PURPLE_LIGHT), (1, PURPLE)]))
    a.path(rrect_path(38, 36, 74, 80, 12), fill=WHITE)
    for k, col in enumerate((MINT_DARK, MINT_DARK, PINK)):
        y = 54 + k * 22
        a.circle(52, y, 7, fill=col)
        a.path(rrect_path(64, y - 5, 38, 10, 5), fill=PURPLE_LIGHT)
    return sized(a)


def level_badge():
    """The round badge with the current level's number on the play control."""
    s = 96
    a = Art("map/level_badge", s, s)
    a.circle(48, 51, 44, fill=PINK_DARK)
    a.circle(48, 48, 44, fill=GOLD)
    a.circle(48, 48, 36, fill=WHITE)
    return sized(a)


def name_plate():
    a = Art("map/name_plate", 240, 56)
    a.path(rrect_path(0, 4, 240, 52, 26), fill=PLUM_DARK, fill_opacity=0.35)
    a.path(rrect_path(0, 0, 240, 50, 25), fill=WHITE)
    a.path(rrect_path(4, 4, 232, 42, 21), fill=PINK_PALE)
    return sized(a, (26, 26, 26, 26))


def build():
    """The map's sprites and the marker data the game reads."""
    markers = marker_points()
    arts = map_tiles(world_map(markers)) + [marker_locked(), marker_done(), marker_flag(), marker_current(),
            marker_light(), name_plate(), level_list_icon(), level_badge()]
    data = {
        "note": ("Generated by tools/gen-art (map_art.py); world units, the map's centre at the origin, y up. "
                 "The picture is drawn as tiles: sprite Tiles + '_<row>_<col>', row 0 along the top edge, "
                 "each drawn TileBleed units larger on every side than its cell."),
        "Map": {"Tiles": TILE_PREFIX, "Width": MAP_W, "Height": MAP_H, "TileWidth": TILE_W, "TileHeight": TILE_H,
                "TileBleed": TILE_BLEED},
        "Markers": [{"X": x, "Y": y} for x, y in markers],
    }
    return arts, data


if __name__ == "__main__":
    ap = argparse.ArgumentParser(description="Writes the uncut world map picture.")
    ap.add_argument("--whole", required=True, metavar="FILE")
    with open(ap.parse_args().whole, "w", encoding="utf-8", newline="\n") as f:
        f.write(world_map(marker_points()).svg())
