"""Stage backdrops for the dress-up and judging screens (1080x1920): runway,
studio, garden party and night city, plus a spotlight cone. The floor line
sits near y=1350 so a character standing around y=1500-1800 has ground."""

import math
import random

from scenes_art import H, W, _beams, _runway_floor, _scatter, _sparkle
from svgkit import (Art, fmt, rrect_path, star_pts, GOLD, GOLD_LIGHT,
                    PINK, PINK_LIGHT, PURPLE, TEAL, TEAL_LIGHT, WHITE)
from ui_art import heart_path, sized


def runway():
    a = Art("stage/background_0", W, H)
    a.rect(0, 0, W, H, fill=a.linear([(0, "#2b1548"), (0.55, "#5a2a84"), (1, "#3a1d5c")]))
    # Back wall: light panels and a glowing ring emblem.
    for i in range(7):
        x = 60 + i * 150
        a.rect(x, 180, 60, 1080, r=30, fill=a.linear([(0, "#ff9ad0", 0.05), (0.5, "#ff9ad0", 0.28), (1, "#ff9ad0", 0.05)]))
    a.circle(540, 640, 520, fill=a.radial([(0, "#ffb3dc", 0.5), (1, "#ffb3dc", 0)]))
    a.circle(540, 620, 230, fill="none", stroke="#ffe0f2", stroke_width=18, stroke_opacity=0.9)
    a.circle(540, 620, 230, fill="none", stroke=PINK, stroke_width=40, stroke_opacity=0.25)
    a.circle(540, 620, 190, fill="#3a1d5c", fill_opacity=0.6)
    a.poly(star_pts(540, 625, 110, 46), fill=GOLD_LIGHT, fill_opacity=0.9)
    a.rect(0, 1240, W, H - 1240, fill=a.linear([(0, "#2a1444"), (1, "#1c0d33")]))
    a.rect(0, 1236, W, 8, fill="#ffc2e6", fill_opacity=0.6)
    _runway_floor(a, 1240, H + 20, 170, 600, "#7a48a6", "#ffc2e6")
    _beams(a, [(120, -20, 460), (960, -20, 620)], 1700, 240, "#fff0fa", 0.28)
    rng = random.Random(21)
    for side in (-1, 1):
        for k in range(4):
            x = 540 + side * (520 + k * 90) + rng.uniform(-10, 10)
            y = 1640 + k * 70
            a.circle(x, y - 70, 38, fill="#140828")
            a.path(f"M{fmt(x - 66)} {fmt(y + 260)} Q{fmt(x - 66)} {fmt(y - 30)} {fmt(x)} {fmt(y - 30)} "
                   f"Q{fmt(x + 66)} {fmt(y - 30)} {fmt(x + 66)} {fmt(y + 260)}Z", fill="#140828")
            if k % 2 == 0:
                _sparkle(a, x + 30 * side, y - 110, 26, WHITE, 0.95)
    _scatter(a, rng, 24, [("sparkle", WHITE), ("dot", "#ffd1ec")], area=(0, 100, W, 1200), op=(0.3, 0.8))
    return sized(a)


def studio():
    a = Art("stage/background_1", W, H)
    a.rect(0, 0, W, H, fill=a.linear([(0, "#f3e6ff"), (0.6, "#ffe3f0"), (1, "#ffd6e8")]))
    # Paper sweep: backdrop curving into the floor.
    a.path(f"M120 0 H960 V1250 Q960 1420 1080 1460 V{H} H0 V1460 Q120 1420 120 1250Z",
           fill=a.linear([(0, "#fff6fb"), (0.62, "#ffe9f3"), (1, "#ffd1e6")]))
    a.ellipse(540, 1000, 520, 700, fill=a.radial([(0, WHITE, 0.85), (1, WHITE, 0)]))
    a.ellipse(540, 1760, 300, 60, fill="#c98bb0", fill_opacity=0.25)
    # Softboxes on stands.
    for side in (-1, 1):
        cx = 540 + side * 420
        a.path(f"M{cx} 820 L{cx - 60} 1560 M{cx} 820 L{cx + 60} 1560 M{cx} 820 V1580", stroke="#8a7a99", stroke_width=8,
               stroke_linecap="round")
        a.path(rrect_path(cx - 120, 400, 240, 330, 24), fill="#6b5a7d")
        a.path(rrect_path(cx - 104, 414, 208, 302, 16), fill=a.linear([(0, WHITE), (1, "#fff0f8")]))
        a.ellipse(cx, 560, 200, 240, fill=a.radial([(0, WHITE, 0.6), (1, WHITE, 0)]))
        a.path(f"M{cx - 20} 730 L{cx + 20} 730 L{cx + 8} 822 L{cx - 8} 822Z", fill="#6b5a7d")
    # Plant and a stool add a lived-in set.
    a.path("M150 1700 L180 1560 H260 L290 1700Z", fill="#f4a6c1")
    for k, (dx, h, ang) in enumerate(((0, 260, -20), (30, 300, 0), (60, 240, 20), (-20, 200, -40), (80, 210, 40))):
        x0, y0 = 220 + dx * 0.5, 1560
        a.path(f"M{x0} {y0} Q{x0 + ang} {y0 - h * 0.6} {x0 + ang * 2} {y0 - h} Q{x0 + ang * 2 + 40} {y0 - h * 0.5} {x0} {y0}Z",
               fill="#7fcf9a" if k % 2 else "#5fb985")
    a.ellipse(880, 1620, 80, 20, fill="#a77bff")
    a.rect(800, 1620, 160, 24, fill="#8a5ee0")
    a.path("M820 1644 L800 1760 M940 1644 L960 1760", stroke="#8a5ee0", stroke_width=10, stroke_linecap="round")
    rng = random.Random(5)
    _scatter(a, rng, 18, [("sparkle", WHITE), ("heart", "#ffb8d9")], area=(140, 80, 940, 1100), op=(0.35, 0.8))
    return sized(a)


def garden():
    a = Art("stage/background_2", W, H)
    a.rect(0, 0, W, H, fill=a.linear([(0, "#8fd3ff"), (0.5, "#cdeeff"), (0.68, "#ffe3f0"), (1, "#ffe3f0")]))
    a.circle(820, 300, 110, fill="#fff4b8")
    a.circle(820, 300, 240, fill=a.radial([(0, "#fff4b8", 0.6), (1, "#fff4b8", 0)]))
    rng = random.Random(9)
    for cx, cy, s in ((200, 260, 1.0), (620, 180, 0.7), (980, 520, 0.8), (380, 560, 0.6)):
        for dx, dy, r in ((-60, 10, 50), (0, -20, 70), (70, 5, 55), (20, 30, 50)):
            a.circle(cx + dx * s, cy + dy * s, r * s, fill=WHITE, fill_opacity=0.95)
    # Distant trees and hedges.
    for i in range(9):
        x = i * 140 - 20
        a.circle(x, 1080 + (i % 2) * 30, 130, fill="#7cc89a")
    a.rect(0, 1080, W, 300, fill="#7cc89a")
    for i in range(12):
        x = i * 100
        a.circle(x, 1210 + (i % 3) * 14, 90, fill="#5fb985")
    a.rect(0, 1220, W, 200, fill="#5fb985")
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(1130, 1380)
        col = rng.choice(("#ff9fcf", WHITE, "#ffd84d", "#ff7eb6"))
        for k in range(5):
            ang = math.radians(k * 72)
            a.circle(x + 6 * math.cos(ang), y + 6 * math.sin(ang), 5, fill=col)
        a.circle(x, y, 3.5, fill="#ffe27a")
    # Lawn with a stone path to the arch.
    a.rect(0, 1380, W, H - 1380, fill=a.linear([(0, "#9fe0a8"), (1, "#74c98a")]))
    a.poly([(460, 1380), (620, 1380), (860, H), (220, H)], fill="#f6eddc")
    for k in range(7):
        y = 1420 + k * 75
        a.path(f"M{fmt(540 - (90 + k * 45))} {y} H{fmt(540 + 90 + k * 45)}", stroke="#e2d3b8", stroke_width=5)
    # Flower arch framing the character.
    a.path("M250 1420 V760 A290 290 0 0 1 830 760 V1420", stroke="#ffffff", stroke_width=30, fill="none")
    a.path("M250 1420 V760 A290 290 0 0 1 830 760 V1420", stroke="#ffd6ea", stroke_width=14, fill="none")
    for k in range(26):
        t = k / 25
        if t < 0.3:
            x, y = 250, 1420 - (1420 - 760) * (t / 0.3)
        elif t > 0.7:
            x, y = 830, 760 + (1420 - 760) * ((t - 0.7) / 0.3)
        else:
            ang = math.pi * (1 - (t - 0.3) / 0.4)
            x, y = 540 + 290 * math.cos(ang), 760 - 290 * math.sin(ang)
        a.circle(x + rng.uniform(-14, 14), y, 20, fill="#7cc89a")
        col = ("#ff7eb6", WHITE, "#ffb8d9", "#ffd84d")[k % 4]
        a.circle(x + rng.uniform(-16, 16), y + rng.uniform(-10, 10), 13, fill=col)
        a.circle(x, y, 5, fill="#ffe27a")
    # String lights across the top.
    for row, (y0, sag) in enumerate(((120, 120), (300, 90))):
        pts = [(x, y0 + sag * math.sin(math.pi * x / W)) for x in range(0, W + 1, 40)]
        a.path("M" + " L".join(f"{x} {fmt(y)}" for x, y in pts), stroke="#6b5a7d", stroke_width=3, fill="none")
        for i, (x, y) in enumerate(pts[1::2]):
            col = (GOLD_LIGHT, PINK_LIGHT, TEAL_LIGHT, WHITE)[(i + row) % 4]
            a.circle(x, y + 14, 24, fill=col, fill_opacity=0.3)
            a.ellipse(x, y + 14, 9, 12, fill=col)
    # Bunting flags.
    for i in range(12):
        x = 40 + i * 90
        y = 190 + 110 * math.sin(math.pi * x / W) - 60
        col = (PINK, TEAL, GOLD, PURPLE)[i % 4]
        a.poly([(x - 28, y), (x + 28, y + 6), (x, y + 60)], fill=col, fill_opacity=0.9)
    return sized(a)


def night_city():
    a = Art("stage/background_3", W, H)
    a.rect(0, 0, W, H, fill=a.linear([(0, "#121a45"), (0.5, "#3b2370"), (0.8, "#8a3f8f"), (1, "#3b2370")]))
    rng = random.Random(13)
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(0, 900)
        a.circle(x, y, rng.uniform(1.5, 3.5), fill=WHITE, fill_opacity=rng.uniform(0.4, 1))
    a.circle(820, 260, 90, fill="#fff6d8")
    a.circle(850, 240, 80, fill="#1e2456", fill_opacity=0.25)
    a.circle(820, 260, 220, fill=a.radial([(0, "#fff6d8", 0.4), (1, "#fff6d8", 0)]))
    # Two rows of towers: far ones pale, near ones dark with lit windows.
    for layer, (base, col, hmin, hmax, win) in enumerate(((1180, "#4a3580", 300, 560, False),
                                                          (1320, "#221640", 260, 720, True))):
        x = -40
        while x < W:
            w = rng.uniform(110, 190)
            h = rng.uniform(hmin, hmax)
            top = base - h
            a.rect(x, top, w, h + 10, fill=col)
            if layer == 1 and rng.random() < 0.4:
                a.rect(x + w / 2 - 4, top - 60, 8, 60, fill=col)
                a.circle(x + w / 2, top - 64, 6, fill="#ff6b81")
            if win:
                for wy in range(int(top + 30), base - 20, 46):
                    for wx in range(int(x + 18), int(x + w - 24), 34):
                        if rng.random() < 0.45:
                            a.rect(wx, wy, 18, 24, r=3, fill=rng.choice(("#ffe9a8", "#ffd1ec", "#bfe9ff")),
                                   fill_opacity=0.9)
            x += w + rng.uniform(6, 24)
    # Neon signs: shapes, not words.
    a.path(rrect_path(120, 840, 200, 110, 30), fill="none", stroke=PINK, stroke_width=10)
    a.path(heart_path(220, 896, 30), fill="none", stroke="#ffd1ec", stroke_width=6)
    a.path(rrect_path(760, 760, 200, 120, 60), fill="none", stroke=TEAL, stroke_width=10)
    a.poly(star_pts(860, 822, 40, 18), fill="none", stroke=TEAL_LIGHT, stroke_width=6)
    # Rooftop floor with a railing and the city glow.
    a.rect(0, 1320, W, H - 1320, fill=a.linear([(0, "#3a2560"), (1, "#1e1238")]))
    a.rect(0, 1316, W, 10, fill="#ff9ad0", fill_opacity=0.6)
    for x in range(0, W + 1, 90):
        a.rect(x - 5, 1230, 10, 90, fill="#120a24")
    a.rect(0, 1226, W, 12, r=6, fill="#120a24")
    a.ellipse(540, 1700, 420, 90, fill="#ff9ad0", fill_opacity=0.12)
    for k in range(9):
        y = 1360 + k * k * 9
        a.path(f"M0 {y} H{W}", stroke="#ff9ad0", stroke_width=2, stroke_opacity=0.15)
    return sized(a)


def spotlight():
    w, h = 700, 1600
    a = Art("stage/spotlight", w, h)
    a.poly([(290, 0), (410, 0), (680, 1480), (20, 1480)],
           fill=a.linear([(0, WHITE, 0.55), (0.7, WHITE, 0.18), (1, WHITE, 0.05)]))
    a.poly([(320, 0), (380, 0), (520, 1480), (180, 1480)], fill=a.linear([(0, WHITE, 0.35), (1, WHITE, 0)]))
    a.ellipse(350, 1480, 340, 110, fill=a.radial([(0, WHITE, 0.6), (0.7, WHITE, 0.25), (1, WHITE, 0)]))
    return sized(a)


def build_stage():
    return [runway(), studio(), garden(), night_city(), spotlight()]
