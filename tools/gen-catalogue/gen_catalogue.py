#!/usr/bin/env python3
"""Writes the wardrobe catalogue (assets/data/catalogue/) from the art's placement
record (assets/art/wardrobe_manifest.json), so every item sits where the art says.

Usage: python3 tools/gen-catalogue/gen_catalogue.py [--check] [--repo DIR]
--check writes nothing and exits 1 when a file is missing or out of date.

Output: mode_<n>.json, one clothing container per mode of the manifest, and
makeup.json. Field names are the game's (CatalogueLoader reads them).

Rig coordinates: the character is drawn one reference px a unit (the stage camera
maps one world unit to one layout px); the body's centre is the origin of every
body part, the face's centre that of every face part. A part's sprite is a 1 x 1
quad, so SpriteScale carries the drawn size in px (the art's size times its scale).

Content rules kept here (the loader checks them again):
  - item 0 of hair, top and bottom is the mode's plain default look, worn from the
    start and scoring 1, which the judging counts as "not dressed";
  - item 0 of every other category (and of every makeup category) is an empty item
    that scores 0 and takes the part off;
  - the other items are priced by their place in the list: two free ones, then
    coins, then gems, each tier scoring more;
  - the shared categories (hair, shoes, bag, jewellery) are the same in every mode,
    at the same category index, with CommonCategoryCheck set.
"""

import argparse
import json
import os
import re
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Categories whose item 0 is worn at the start (a real garment, scoring 1).
DEFAULT_WORN = {"hair", "top", "bottom"}
DEFAULT_SCORE = 1
EMPTY_SCORE = 0

# (currency, base price, score) for the 1st, 2nd ... choosable item of a category.
CLOTHING_TIERS = [
    (None, 0, 8),
    (None, 0, 10),
    ("Coin", 150, 14),
    ("Coin", 300, 18),
    ("Coin", 500, 22),
    ("Coin", 800, 27),
    ("Gems", 10, 32),
    ("Gems", 20, 38),
]
MAKEUP_TIERS = [
    (None, 0, 6),
    (None, 0, 8),
    ("Coin", 100, 10),
    ("Coin", 200, 12),
    ("Coin", 350, 15),
    ("Coin", 500, 18),
    ("Gems", 5, 22),
    ("Gems", 10, 26),
]
# Price and score weights per category: a dress stands for a whole outfit.
CATEGORY_PRICE = {"hair": 1.2, "top": 1.0, "bottom": 1.0, "dress": 1.5, "shoes": 0.8, "bag": 0.8, "jewellery": 1.0}
CATEGORY_SCORE = {"dress": 1.25}
# Per mode, for the mode's own categories only (shared ones must match in every mode).
MODE_PRICE = {"casual": 1.0, "party": 1.3, "beach": 1.0, "winter": 1.15}

EMPTY_NAMES = {
    "dress": "No dress", "shoes": "Barefoot", "bag": "No bag", "jewellery": "No jewellery",
    "lipstick": "No lipstick", "eyeshadow": "No eyeshadow", "blush": "No blush",
    "eyeliner": "No eyeliner", "lashes": "Natural lashes",
}


def title(word):
    return word[:1].upper() + word[1:]


def round_price(value, currency):
    if currency == "Gems":
        return max(1, int(round(value)))
    return max(10, int(round(value / 10.0)) * 10)


def placement(entry, makeup):
    """SpritePosition, SpriteScale and SpriteRotation of a worn sprite."""
    x, y = entry["position_on_face"] if makeup else entry["position"]
    w, h = entry["size"]
    sx, sy = (entry.get("scale") or [1, 1])[:2]
    rot = entry.get("rotation", 0)
    return {
        "SpritePosition": [num(x), num(y), 0],
        "SpriteScale": [num(w * sx), num(h * sy), 1],
        "SpriteRotation": [0, 0, num(rot)],
    }


def num(v):
    """Whole numbers as ints, so the JSON reads 202 rather than 202.0."""
    f = float(v)
    return int(f) if f.is_integer() else round(f, 3)


def empty_item(name):
    return {
        "DisplayName": name,
        "StartItemCheck": False,
        "BodySprite": "",
        "SpritePosition": [0, 0, 0],
        "SpriteScale": [0, 0, 0],
        "SpriteRotation": [0, 0, 0],
        "UnlockedCheck": True,
        "Currency": "Coin",
        "BuyPrice": 0,
        "CategorySprite": "",
        "ItemScore": EMPTY_SCORE,
    }


def worn_item(entry, makeup, tier, price_weight, score_weight, start=False):
    currency, base, score = tier
    item = {"DisplayName": entry["name"], "StartItemCheck": start, "BodySprite": entry["sprite"]}
    item.update(placement(entry, makeup))
    item["UnlockedCheck"] = currency is None
    item["Currency"] = currency or "Coin"
    item["BuyPrice"] = 0 if currency is None else round_price(base * price_weight, currency)
    item["CategorySprite"] = entry["icon"]
    item["ItemScore"] = int(round(score * score_weight))
    return item


def category(man, key, entries, makeup, index, price_weight):
    if not entries:
        sys.exit(f"gen_catalogue: the manifest has no art for category '{key}'")
    tiers = MAKEUP_TIERS if makeup else CLOTHING_TIERS
    score_weight = CATEGORY_SCORE.get(key, 1.0)
    entries = sorted(entries, key=lambda e: e["index"])
    items = []
    if key in DEFAULT_WORN:
        items.append(worn_item(entries[0], makeup, (None, 0, DEFAULT_SCORE), 1, 1, start=True))
        rest = entries[1:]
    else:
        items.append(empty_item(EMPTY_NAMES.get(key, "None")))
        rest = entries
    if len(rest) > len(tiers):
        sys.exit(f"gen_catalogue: '{key}' has {len(rest)} items to price, only {len(tiers)} tiers")
    for k, entry in enumerate(rest):
        items.append(worn_item(entry, makeup, tiers[k], price_weight, score_weight))
    return {
        "Name": title(key),
        # Clothing: the rig's body part (the manifest's category order); makeup: the face
        # part, which is the category index itself.
        "BodyPartIndex": index,
        "MainIcon": man["category_icons"][key],
        "CommonCategoryCheck": (not makeup) and key in man["shared_categories"],
        "StartTickCheck": False,
        "CategoryItem": items,
    }


def build(man):
    files = {}
    clothing = man["clothing_categories"]
    shared = set(man["shared_categories"])
    for mode in sorted(man["modes"], key=lambda m: m["index"]):
        cats = []
        for index, key in enumerate(clothing):
            source = "common" if key in shared else mode["key"]
            weight = CATEGORY_PRICE.get(key, 1.0)
            if key not in shared:
                weight *= MODE_PRICE.get(mode["key"], 1.0)
            cats.append(category(man, key, man["clothing"][source].get(key, []), False, index, weight))
        files[f"mode_{mode['index']}.json"] = {"Name": mode["name"], "CategoryData": cats}
    makeup = [category(man, key, man["makeup"].get(key, []), True, index, 1.0)
              for index, key in enumerate(man["makeup_categories"])]
    files["makeup.json"] = {"Name": "Makeup", "CategoryData": makeup}
    return files


def dump(obj):
    text = json.dumps(obj, indent=2, ensure_ascii=False)
    # Keep 3-vectors on one line.
    text = re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]", r"[\1, \2, \3]", text)
    return text + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true", help="only report files that are out of date")
    ap.add_argument("--repo", default=REPO, help="the repository root")
    args = ap.parse_args()

    with open(os.path.join(args.repo, "assets", "art", "wardrobe_manifest.json"), encoding="utf-8") as f:
        man = json.load(f)
    out_dir = os.path.join(args.repo, "assets", "data", "catalogue")
    files = build(man)

    stale = []
    for name, obj in files.items():
        path = os.path.join(out_dir, name)
        text = dump(obj)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        stale.append(name)
        if not args.check:
            os.makedirs(out_dir, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    extra = sorted(n for n in os.listdir(out_dir) if n.endswith(".json") and n not in files) \
        if os.path.isdir(out_dir) else []
    if args.check:
        for name in stale:
            print(f"out of date: assets/data/catalogue/{name}")
        for name in extra:
            print(f"not generated: assets/data/catalogue/{name}")
        return 1 if stale or extra else 0
    for name in extra:
        print(f"warning: assets/data/catalogue/{name} is not generated; the loader refuses unknown files")
    print(f"wrote {len(stale)} of {len(files)} files to assets/data/catalogue/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
