"""Wardrobe and makeup sprites: for every item its worn image (cropped to
its box in the body frame) and a 200x200 icon, the category tab icons, and
the wardrobe manifest that records where each worn image sits on the body.
"""

import catalogue
import character_art as ch
import accessories
import makeup_art
import category_icons
from svgkit import Art, rrect_path, PLUM_DARK, WHITE

CLOTHING_CATEGORIES = ["hair", "top", "bottom", "dress", "shoes", "bag", "jewellery"]
MAKEUP_CATEGORIES = ["lipstick", "eyeshadow", "blush", "eyeliner", "lashes"]
SHARED = ("hair", "shoes", "bag", "jewellery")   # drawn once, under mode "common"

# One global draw order: face and makeup right after the body, clothes above,
# hair last so fringes fall over everything.
LAYER_ORDER = ["body", "face", "blush", "eyeshadow", "eyeliner", "lashes", "lipstick",
               "bottom", "top", "dress", "shoes", "bag", "jewellery", "hair"]

TILE = {
    "hair": "#ffe3f0", "top": "#efe6ff", "bottom": "#dff6f3", "dress": "#ffe3f0", "shoes": "#fff1d6",
    "bag": "#e6f0ff", "jewellery": "#fff6d1", "lipstick": "#ffe3ea", "eyeshadow": "#efe6ff",
    "blush": "#ffe9e3", "eyeliner": "#e9e6f5", "lashes": "#f1e9ff",
}


class Scratch(Art):
    """Art that also collects extra bounding-box points for non-garment items."""


def worn_and_icon(name, category, render, box, icon_under=None, icon_render=None, icon_box=None):
    """render(art) draws the item in the body frame; box = (x0, y0, x1, y1)
    in that frame. Returns (worn Art, icon Art, placement dict)."""
    x0, y0, x1, y1 = (round(v) for v in box)
    w, h = x1 - x0, y1 - y0
    worn = Art(name, w, h, (x0, y0, w, h))
    render(worn)
    worn.meta["size"] = [w, h]

    icon = Art(name + "_icon", 200, 200)
    tile = TILE[category]
    icon.path(rrect_path(8, 14, 184, 180, 40), fill=PLUM_DARK, fill_opacity=0.14)
    icon.path(rrect_path(8, 8, 184, 180, 40), fill=icon.linear([(0, WHITE), (1, tile)]))
    icon.path(rrect_path(8, 8, 184, 180, 40), fill="none", stroke=WHITE, stroke_width=4)
    icon.ellipse(100, 168, 58, 9, fill=PLUM_DARK, fill_opacity=0.08)
    ib = icon_box or box
    bx0, by0, bx1, by1 = ib
    bw, bh = bx1 - bx0, by1 - by0
    s = min(148 / bw, 148 / bh)
    tx = 100 - (bx0 + bw / 2) * s
    ty = 94 - (by0 + bh / 2) * s
    icon.open_g(transform=f"translate({tx:.2f},{ty:.2f}) scale({s:.4f})")
    if icon_under:
        icon_under(icon)
    (icon_render or render)(icon)
    icon.close_g()
    icon.meta["size"] = [200, 200]

    placement = {
        "sprite": name,
        "icon": name + "_icon",
        "size": [w, h],
        # Centre of the sprite relative to the body centre, y up.
        "position": [round(x0 + w / 2 - ch.CX, 1), round(ch.CY - (y0 + h / 2), 1)],
        "scale": [1, 1],
        "rotation": 0,
        "layer": category,
        "layer_order": LAYER_ORDER.index(category),
    }
    return worn, icon, placement


def garment_item(name, category, label, builder):
    g = builder()
    worn, icon, pl = worn_and_icon(name, category, g.render, g.bbox())
    pl["name"] = label
    pl["colour"] = g.colour
    return [worn, icon], pl


def build():
    arts, clothing = [], {}
    for key, _, fn in catalogue.MODES:
        tops, bottoms, dresses = fn()
        clothing[key] = {}
        for cat, items in (("top", tops), ("bottom", bottoms), ("dress", dresses)):
            entries = []
            for n, (label, builder) in enumerate(items):
                a, pl = garment_item(f"wardrobe/{key}/{cat}/{n}", cat, label, builder)
                pl["index"] = n
                arts += a
                entries.append(pl)
            clothing[key][cat] = entries
    clothing["common"] = {}
    for cat in SHARED:
        entries = []
        for n, item in enumerate(accessories.items(cat)):
            name = f"wardrobe/common/{cat}/{n}"
            worn, icon, pl = worn_and_icon(name, cat, item["render"], item["box"], item.get("icon_under"),
                                           item.get("icon_render"), item.get("icon_box"))
            pl.update(index=n, name=item["name"], colour=item["colour"])
            arts += [worn, icon]
            entries.append(pl)
        clothing["common"][cat] = entries
    fx0, fy0, fw, fh = ch.FACE_BOX
    face_pos = [round(fx0 + fw / 2 - ch.CX, 1), round(ch.CY - (fy0 + fh / 2), 1)]
    makeup = {}
    for cat in MAKEUP_CATEGORIES:
        entries = []
        for n, item in enumerate(makeup_art.items(cat)):
            name = f"makeup/{cat}/{n}"
            worn, icon, pl = worn_and_icon(name, cat, item["render"], item["box"], None,
                                           item["icon_render"], item["icon_box"])
            pl.update(index=n, name=item["name"], colour=item["colour"])
            # Also relative to the face sprite's centre, for rigs that parent
            # the face parts to the face.
            pl["position_on_face"] = [round(pl["position"][0] - face_pos[0], 1), round(pl["position"][1] - face_pos[1], 1)]
            arts += [worn, icon]
            entries.append(pl)
        makeup[cat] = entries
    cat_icons = category_icons.build(CLOTHING_CATEGORIES, MAKEUP_CATEGORIES)
    arts += cat_icons

    manifest = {
        "about": ("Placement of every worn sprite on character/body. position: centre of the sprite minus the "
                  "body's centre, in reference px, y up; size: display size in reference px; scale 1 and rotation "
                  "0 (degrees, counter-clockwise) mean the sprite is drawn as generated; when the body is shown at another "
                  "size, scale positions and sizes by the same factor. Draw parts in increasing "
                  "layer_order. Shared categories (hair, shoes, bag, jewellery) live under mode 'common' and suit "
                  "every mode."),
        "body": {"sprite": "character/body", "size": [ch.BODY_W, ch.BODY_H], "position": [0, 0],
                 "layer": "body", "layer_order": 0},
        "face": {"sprite": "character/face", "size": [fw, fh],
                 "position": face_pos,
                 "scale": [1, 1], "rotation": 0, "layer": "face", "layer_order": LAYER_ORDER.index("face")},
        "layer_order": LAYER_ORDER,
        "modes": [{"index": i, "key": key, "name": label} for i, (key, label, _) in enumerate(catalogue.MODES)],
        "clothing_categories": CLOTHING_CATEGORIES,
        "shared_categories": list(SHARED),
        "makeup_categories": MAKEUP_CATEGORIES,
        "category_icons": {c: f"wardrobe/category_{c}" for c in CLOTHING_CATEGORIES} |
                          {c: f"makeup/category_{c}" for c in MAKEUP_CATEGORIES},
        "clothing": clothing,
        "makeup": makeup,
    }
    return arts, manifest
