"""Category tab icons (120x120, no tile: the tab button supplies it). Each
shows one representative item, drawn by the same code as the item."""

import accessories
import catalogue
import makeup_art
from svgkit import Art, PLUM_DARK

# Which item stands for each category.
CLOTHING_PICK = {"top": ("casual", 1), "bottom": ("casual", 0), "dress": ("casual", 1)}
ACCESSORY_PICK = {"hair": 0, "shoes": 1, "bag": 0, "jewellery": 1}
MAKEUP_PICK = {"lipstick": 1, "eyeshadow": 1, "blush": 7, "eyeliner": 3, "lashes": 1}


def _icon(name, render, box, under=None):
    a = Art(name, 120, 120)
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    s = min(104 / w, 104 / h)
    a.ellipse(60, 112, 34, 5, fill=PLUM_DARK, fill_opacity=0.12)
    a.open_g(transform=f"translate({60 - (x0 + w / 2) * s:.2f},{58 - (y0 + h / 2) * s:.2f}) scale({s:.4f})")
    if under:
        under(a)
    render(a)
    a.close_g()
    a.meta["size"] = [120, 120]
    return a


def build(clothing_categories, makeup_categories):
    out = []
    modes = {key: fn() for key, _, fn in catalogue.MODES}
    for cat in clothing_categories:
        if cat in CLOTHING_PICK:
            mode, n = CLOTHING_PICK[cat]
            tops, bottoms, dresses = modes[mode]
            g = {"top": tops, "bottom": bottoms, "dress": dresses}[cat][n][1]()
            out.append(_icon(f"wardrobe/category_{cat}", g.render, g.bbox()))
        else:
            item = accessories.items(cat)[ACCESSORY_PICK[cat]]
            out.append(_icon(f"wardrobe/category_{cat}", item["render"], item.get("icon_box") or item["box"],
                             item.get("icon_under")))
    for cat in makeup_categories:
        item = makeup_art.items(cat)[MAKEUP_PICK[cat]]
        out.append(_icon(f"makeup/category_{cat}", item["icon_render"], item["icon_box"]))
    return out
