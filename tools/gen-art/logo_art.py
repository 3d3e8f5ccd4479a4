"""The title logo: "RUNWAY DUEL" as thick round strokes hanging from a
clothes hanger. The SVG reader draws no text, so each letter is a stroke
path in a 100-unit-tall cell."""

from svgkit import (Art, rounded_poly, star_pts, GOLD, GOLD_LIGHT, PINK,
                    PINK_DARK, PLUM, PLUM_DARK, WHITE)

# Letter strokes: (path in a cell 100 units tall, advance width).
LETTERS = {
    "R": ("M0 100 V0 H30 A25 25 0 0 1 30 50 H0 M28 50 L56 100", 58),
    "U": ("M0 0 V64 A29 29 0 0 0 58 64 V0", 58),
    "N": ("M0 100 V0 L56 100 V0", 56),
    "W": ("M0 0 L17 100 L38 34 L59 100 L76 0", 76),
    "A": ("M0 100 L31 0 L62 100 M13 66 H49", 62),
    "Y": ("M0 0 L29 48 L58 0 M29 48 V100", 58),
    "D": ("M0 0 H20 A48 50 0 0 1 20 100 H0 Z", 68),
    "E": ("M50 0 H0 V100 H50 M0 50 H40", 50),
    "L": ("M0 0 V100 H48", 48),
}
GAP = 30  # between letters, in cell units; wide enough for the outline


def word_path(text):
    parts, x = [], 0
    for ch in text:
        d, adv = LETTERS[ch]
        parts.append(_shift(d, x))
        x += adv + GAP
    return " ".join(parts), x - GAP


def _shift(d, dx):
    """Moves a path made of M/L/H/V/A/Z commands (absolute) by dx."""
    cmd = None
    res, i = [], 0
    toks = _tokenise(d)
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            res.append(t)
            i += 1
            continue
        if cmd in ("M", "L"):
            res += [str(float(toks[i]) + dx), toks[i + 1]]
            i += 2
        elif cmd == "H":
            res.append(str(float(toks[i]) + dx))
            i += 1
        elif cmd == "V":
            res.append(toks[i])
            i += 1
        elif cmd == "A":
            res += toks[i:i + 5] + [str(float(toks[i + 5]) + dx), toks[i + 6]]
            i += 7
        else:
            raise ValueError(f"unsupported command {cmd}")
    return " ".join(res)


def _tokenise(d):
    toks, cur = [], ""
    for ch in d:
        if ch.isalpha():
            if cur:
                toks.append(cur)
                cur = ""
            toks.append(ch)
        elif ch in " ,":
            if cur:
                toks.append(cur)
                cur = ""
        else:
            cur += ch
    if cur:
        toks.append(cur)
    return toks


def draw_word(a, text, x, y, height, fill_stops):
    d, width = word_path(text)
    s = height / 100.0
    tf = f"translate({x:.1f},{y:.1f}) scale({s:.3f})"
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    a.path(d, stroke=PLUM_DARK, stroke_width=44, transform=f"translate({x:.1f},{y + 9:.1f}) scale({s:.3f})", **common)
    a.path(d, stroke=PLUM, stroke_width=44, transform=tf, **common)
    grad = a.linear(fill_stops, 0, -10, 0, 110, user=True)
    a.path(d, stroke=grad, stroke_width=24, transform=tf, **common)
    a.path(d, stroke=WHITE, stroke_width=6, stroke_opacity=0.55,
           transform=f"translate({x - 3:.1f},{y - 4:.1f}) scale({s:.3f})", **common)
    return width * s


def build_logo():
    w, h = 1000, 620
    a = Art("ui/logo", w, h)
    # Hanger: hook on top, shoulders reaching over the first word.
    hanger = "M500 96 V78 C500 66 520 62 520 44 C520 28 508 18 494 18 C480 18 470 28 470 40"
    body = "M500 96 L150 196 Q132 204 150 210 H850 Q868 204 850 196 Z"
    a.path(body, fill="none", stroke=PLUM_DARK, stroke_width=34, stroke_linejoin="round", transform="translate(0,8)")
    a.path(body, fill="none", stroke=PLUM, stroke_width=34, stroke_linejoin="round")
    a.path(body, fill="none", stroke=a.linear([(0, GOLD_LIGHT), (1, GOLD)], 0, 90, 0, 215, user=True),
           stroke_width=16, stroke_linejoin="round")
    a.path(hanger, fill="none", stroke=PLUM, stroke_width=30, stroke_linecap="round")
    a.path(hanger, fill="none", stroke=GOLD, stroke_width=14, stroke_linecap="round")

    def centred(text, top, height, stops):
        _, width = word_path(text)
        draw_word(a, text, (w - width * height / 100) / 2, top, height, stops)

    centred("RUNWAY", 232, 128, [(0, WHITE), (1, "#ffc9e4")])
    centred("DUEL", 410, 160, [(0, "#ffb0d6"), (0.55, PINK), (1, PINK_DARK)])
    for cx, cy, r in ((130, 460, 34), (872, 430, 28), (88, 300, 18), (918, 540, 20)):
        a.path(rounded_poly(star_pts(cx, cy + 4, r, r * 0.42, 4, -90), 2), fill=PLUM, fill_opacity=0.35)
        a.path(rounded_poly(star_pts(cx, cy, r, r * 0.42, 4, -90), 2), fill=GOLD_LIGHT)
    return a
