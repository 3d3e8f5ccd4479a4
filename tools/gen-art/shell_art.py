"""The shell's art: the settings switches and their icons, the name field, the
avatar selection ring and the player avatars (round portraits, each a
different person: skin, hair style and colour, top and backdrop differ)."""

from svgkit import (Art, darken, lighten, rrect_path,
                    GREY, GREY_DARK, MINT, MINT_DARK, PINK, PINK_LIGHT, PLUM, PLUM_DARK,
                    PURPLE, TEAL, GOLD, WHITE)
from ui_art import sized


def toggle(name, on):
    w, h = 220, 110
    a = Art(name, w, h)
    base, dark = (MINT, MINT_DARK) if on else (GREY, GREY_DARK)
    a.path(rrect_path(0, 8, w, h - 8, 51), fill=dark)
    a.path(rrect_path(0, 0, w, h - 10, 50), fill=a.linear([(0, lighten(base, 0.35)), (1, base)]))
    a.path(rrect_path(14, 6, w - 28, 26, 13), fill=WHITE, fill_opacity=0.3)
    kx = w - 56 if on else 56
    a.circle(kx, 54, 40, fill=PLUM_DARK, fill_opacity=0.2)
    a.circle(kx, 48, 40, fill=a.linear([(0, WHITE), (1, "#efe9f7")]))
    label = "M36 34 V64" if on else "M160 40 a12 12 0 1 0 0.1 0"
    a.path(label, stroke=WHITE, stroke_width=10, stroke_linecap="round", fill="none", stroke_opacity=0.9)
    return sized(a)


def icon_sound():
    a = Art("ui/icon_sound", 110, 110)
    a.path("M18 42 H38 L62 20 V90 L38 68 H18 Z", fill=PLUM, stroke=PLUM, stroke_width=6, stroke_linejoin="round")
    for r, op in ((16, 1), (30, 0.8)):
        a.path(f"M{70 + r * 0.3} {55 - r} Q{72 + r} 55 {70 + r * 0.3} {55 + r}", stroke=PLUM, stroke_width=8,
               stroke_linecap="round", fill="none", stroke_opacity=op)
    return sized(a)


def icon_music():
    a = Art("ui/icon_music", 110, 110)
    a.path("M40 78 V24 L88 14 V68", stroke=PLUM, stroke_width=9, stroke_linejoin="round", fill="none")
    a.path("M40 24 L88 14 V30 L40 40 Z", fill=PLUM)
    a.ellipse(28, 80, 16, 12, fill=PLUM)
    a.ellipse(76, 70, 16, 12, fill=PLUM)
    return sized(a)


def name_field():
    w, h = 600, 120
    a = Art("ui/name_field", w, h)
    a.path(rrect_path(0, 6, w, h - 6, 36), fill=PLUM_DARK, fill_opacity=0.2)
    a.path(rrect_path(0, 0, w, h - 6, 36), fill=WHITE, stroke=PINK_LIGHT, stroke_width=5)
    return sized(a, (44, 44, 44, 44))


def avatar_ring():
    a = Art("ui/avatar_ring", 200, 200)
    a.circle(100, 100, 90, fill="none", stroke=GOLD, stroke_width=14)
    a.circle(100, 100, 90, fill="none", stroke=WHITE, stroke_width=4, stroke_opacity=0.7)
    return sized(a)


SKINS = ["#ffe0c8", "#f5c6a0", "#e0a87c", "#c68a5c", "#9c6640", "#7a4c2e"]
HAIRS = ["#3a2418", "#7a4a28", "#e8c060", "#c0502c", "#2a2a38", "#a77bff", "#ff7eb6", "#f2efe8"]
BACKS = [PINK, TEAL, PURPLE, GOLD, MINT, "#ff9f7e", "#7fa6de", "#c9b3f5", "#ffd27a", "#9fe0b8", "#ff8fb8",
         "#97efe6"]
TOPS = ["#ffffff", "#ff7eb6", "#3fd0c9", "#a77bff", "#ffd35c", "#5b3a7a"]
STYLES = ["bob", "long", "bun", "curly", "pony", "short"]


def _hair_back(a, style, colour):
    if style == "long":
        a.path("M52 88 Q50 40 100 36 Q150 40 148 88 L152 160 Q100 176 48 160 Z", fill=colour)
    elif style == "curly":
        for cx, cy in ((58, 80), (62, 118), (142, 80), (138, 118), (70, 52), (130, 52), (100, 40)):
            a.circle(cx, cy, 24, fill=colour)
    elif style == "pony":
        a.path("M136 70 Q176 90 160 150 Q150 120 134 100 Z", fill=colour)


def _hair_front(a, style, colour):
    shine = lighten(colour, 0.3)
    if style == "bun":
        a.circle(100, 34, 22, fill=colour)
    if style == "short":
        a.path("M60 84 Q58 44 100 42 Q142 44 140 84 Q128 66 100 64 Q72 66 60 84 Z", fill=colour)
    else:
        a.path("M56 96 Q52 42 100 40 Q148 42 144 96 Q132 70 112 64 Q90 78 62 80 Z", fill=colour)
    a.path("M78 52 Q96 44 116 48", stroke=shine, stroke_width=5, stroke_linecap="round", fill="none",
           stroke_opacity=0.7)


def avatar(i):
    a = Art(f"avatars/avatar_{i}", 200, 200)
    skin = SKINS[i % len(SKINS)]
    hair = HAIRS[(i * 3) % len(HAIRS)]
    style = STYLES[i % len(STYLES)]
    top = TOPS[(i * 5 + 1) % len(TOPS)]
    back = BACKS[i % len(BACKS)]
    a.circle(100, 100, 96, fill=a.radial([(0, lighten(back, 0.45)), (1, back)]))
    _hair_back(a, style, hair)
    # Shoulders and neck, then the face.
    a.path("M38 172 Q44 148 100 144 Q156 148 162 172 A95 95 0 0 1 38 172 Z", fill=top)
    a.rect(86, 118, 28, 34, 10, fill=darken(skin, 0.08))
    a.ellipse(100, 96, 40, 46, fill=skin)
    for s in (-1, 1):
        a.ellipse(100 + 14 * s, 98, 5, 7, fill=PLUM_DARK)
        a.circle(100 + 15 * s, 95, 2, fill=WHITE)
        a.ellipse(100 + 24 * s, 114, 8, 5, fill=PINK, fill_opacity=0.35)
    a.path("M90 120 Q100 128 110 120", stroke=darken(PINK, 0.2), stroke_width=4, stroke_linecap="round",
           fill="none")
    _hair_front(a, style, hair)
    a.circle(100, 100, 96, fill="none", stroke=WHITE, stroke_width=6)
    return sized(a)


AVATAR_COUNT = 12


def build():
    return [toggle("ui/toggle_on", True), toggle("ui/toggle_off", False), icon_sound(), icon_music(),
            name_field(), avatar_ring()] + [avatar(i) for i in range(AVATAR_COUNT)]
