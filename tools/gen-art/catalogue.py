"""What each mode's wardrobe holds: eight tops, bottoms and dresses per mode,
each a (display name, builder) pair. Item 0 of each list is the plain
default look of the mode."""

from clothes import bikini_top, dress, shorts, skirt, top, trousers
from svgkit import GOLD, GOLD_LIGHT, WHITE

# Mode palettes (kept apart so each theme reads at a glance).
DENIM, DENIM_DARK = "#7fa6de", "#5877b8"
INK = "#3d2a55"


def casual():
    tops = [
        ("White tee", lambda: top("#fdfbff", "crew", "short", 650)),
        ("Striped tee", lambda: top("#fdfbff", "crew", "short", 650, pattern=("stripes", "#7b8fd6", 26, 10))),
        ("Lilac crop top", lambda: top("#c6a8f0", "scoop", "short", 560, 6, extras=("bow",), inner="#ffffff")),
        ("Sunny hoodie", lambda: top("#f6c95e", "crew", "long", 690, 16, extras=("hood", "pocket", "rib"))),
        ("Denim jacket", lambda: top(DENIM, "crew", "long", 650, 14, extras=("open", "buttons"), inner="#ffe3f0")),
        ("Mint tank", lambda: top("#9fe0b8", "scoop", "strap", 650, 4, extras=("lace",))),
        ("Coral sweater", lambda: top("#ff927e", "crew", "long", 670, 14, pattern=("knit", "#ffb9a8", 22), extras=("rib",))),
        ("Gingham blouse", lambda: top("#fdfbff", "v", "puff", 640, 8, pattern=("check", "#ff8fc0", 22), extras=("collar",))),
    ]
    bottoms = [
        ("Blue jeans", lambda: trousers(DENIM, 1300, 10, extras=("jeans",))),
        ("Denim shorts", lambda: shorts(DENIM, 850, 12, extras=("jeans",))),
        ("Pink mini skirt", lambda: skirt("#ff9fc9", 880, 50, extras=("belt",))),
        ("Pleated skirt", lambda: skirt("#8fa3e8", 920, 60, pattern=("check", "#ffffff", 26), extras=("pleats",))),
        ("Khaki trousers", lambda: trousers("#d7c29a", 1300, 14, 8, extras=("belt",))),
        ("Joggers", lambda: trousers("#b8b2c8", 1290, 16, extras=("cuffs", "stripe"))),
        ("Overall skirt", lambda: skirt("#5877b8", 900, 40, extras=("buttons",))),
        ("Floral midi", lambda: skirt("#fff2c2", 1080, 80, pattern=("flowers", "#ff9fc9", 44, 9))),
    ]
    dresses = [
        ("Sundress", lambda: dress("#ffd27a", "scoop", "strap", 1000, 60, extras=("sash",))),
        ("Polka dot dress", lambda: dress("#ff8fb8", "v", "short", 980, 60, pattern=("dots", "#ffffff", 36, 7),
                                          extras=("belt",))),
        ("Shirt dress", lambda: dress("#9fd6e8", "crew", "short", 1000, 40, extras=("collar", "buttons", "belt"))),
        ("Gingham pinafore", lambda: dress("#a7e0c0", "square", "strap", 960, 60, pattern=("check", "#ffffff", 24))),
        ("Lavender tee dress", lambda: dress("#c9b3f5", "crew", "short", 920, 30)),
        ("Denim dress", lambda: dress(DENIM, "v", "strap", 940, 40, extras=("buttons",))),
        ("Striped maxi", lambda: dress("#fdfbff", "scoop", "strap", 1290, 90, pattern=("stripes", "#ff9f7e", 30, 12))),
        ("Cherry dress", lambda: dress("#fff6f8", "square", "puff", 980, 70, pattern=("hearts", "#ff6b81", 40, 8),
                                       extras=("sash",))),
    ]
    return tops, bottoms, dresses


def party():
    tops = [
        ("Satin cami", lambda: top("#f6b8d0", "v", "strap", 640, 4)),
        ("Sequin crop", lambda: top("#d8dbe8", "square", "strap", 560, 4,
                                    pattern=("sequins", None, 12, 4.5, ["#ffffff", "#c9cde0", "#f0e6ff", "#b8bed6"]))),
        ("Gold halter", lambda: top(GOLD, "halter", "none", 600, 4, pattern=("sequins", None, 12, 4.5,
                                                                              [GOLD_LIGHT, "#ffe27a", "#f0b43a"]))),
        ("Off-shoulder ruffle", lambda: top("#ff5fa8", "off", "none", 620, 8, extras=("ruffle",))),
        ("Velvet corset", lambda: top("#8a4fe0", "strapless", "none", 640, 2, extras=("corset",))),
        ("Silk blouse", lambda: top("#fff4fa", "v", "puff", 640, 10, extras=("bow",), inner="#ff5fa8")),
        ("Starry top", lambda: top(INK, "scoop", "long", 640, 6, pattern=("stars", GOLD_LIGHT, 34, 7))),
        ("Bolero set", lambda: top("#e8415f", "crew", "three", 520, 10, extras=("open",), inner="#111111")),
    ]
    bottoms = [
        ("Black mini", lambda: skirt(INK, 860, 30)),
        ("Sequin skirt", lambda: skirt("#ff5fa8", 880, 40, pattern=("sequins", None, 12, 4.5,
                                                                   ["#ff9fcf", "#ffc2e0", "#ff5fa8", "#ffe0f0"]))),
        ("Tulle skirt", lambda: skirt("#f2c2ff", 1000, 130, pattern=("dots", "#ffffff", 30, 3), extras=("ruffle",))),
        ("Satin trousers", lambda: trousers("#f5c84c", 1310, 18, 26)),
        ("Leather leggings", lambda: trousers("#4a3566", 1300, 3, extras=("belt",))),
        ("Rose wrap skirt", lambda: skirt("#f2a98f", 1000, 60, extras=("wrap", "bow"))),
        ("Emerald midi", lambda: skirt("#2fb38a", 1080, 70, pattern=("gradient", "#0c5d45"))),
        ("Silver shorts", lambda: shorts("#d8dbe8", 840, 10, pattern=("sequins", None, 11, 4,
                                                                     ["#ffffff", "#c9cde0", "#e8ecf8"]))),
    ]
    dresses = [
        ("Little pink dress", lambda: dress("#ff7eb6", "v", "strap", 900, 40)),
        ("Sequin mini", lambda: dress("#d8dbe8", "strapless", "none", 880, 30,
                                      pattern=("sequins", None, 12, 4.5, ["#ffffff", "#c9cde0", "#f0e6ff", "#b8bed6"]))),
        ("Ball gown", lambda: dress("#a77bff", "off", "none", 1300, 180, pattern=("gradient", "#5a2fb0"),
                                    extras=("sparkle",))),
        ("Red carpet gown", lambda: dress("#e8415f", "halter", "none", 1300, 110, extras=("slit",))),
        ("Golden slip", lambda: dress(GOLD, "v", "strap", 1060, 50, pattern=("sequins", None, 13, 4.5,
                                                                             [GOLD_LIGHT, "#ffe27a", "#f0b43a"]))),
        ("Tiered ruffle", lambda: dress("#ff9fcf", "square", "strap", 980, 90, extras=("tiers", "ruffle"))),
        ("Midnight star", lambda: dress(INK, "scoop", "long", 1040, 70, pattern=("stars", GOLD_LIGHT, 40, 7),
                                        extras=("belt",))),
        ("Emerald wrap", lambda: dress("#2fb38a", "v", "three", 1060, 60, extras=("sash",))),
    ]
    return tops, bottoms, dresses


def beach():
    tops = [
        ("Coral bikini", lambda: bikini_top("#ff8a80")),
        ("Dotty bikini", lambda: bikini_top("#7fd6ff", ("dots", WHITE, 14, 3))),
        ("Tropical shirt", lambda: top("#3fd0c9", "v", "short", 650, 14, pattern=("flowers", "#ffe066", 44, 10, "#ff8a80"),
                                       extras=("collar", "buttons"))),
        ("Bandeau", lambda: top("#ffd84d", "strapless", "none", 520, 2, pattern=("stripes", WHITE, 24, 8))),
        ("Tie-front top", lambda: top("#fdfbff", "v", "short", 580, 8, pattern=("stripes", "#7fd6ff", 22, 8),
                                      extras=("tie",))),
        ("Surf tank", lambda: top("#8fe8b8", "scoop", "strap", 650, 8, pattern=("stripes", "#ffffff", 60, 6, 20))),
        ("Off-shoulder top", lambda: top("#ff9fc9", "off", "none", 600, 10, extras=("ruffle",))),
        ("Sunset crop", lambda: top("#ffa64d", "crew", "cap", 560, 6, pattern=("gradient", "#ff5f7e"))),
    ]
    bottoms = [
        ("Bikini bottom", lambda: bikini_bottom("#ff8a80")),
        ("Board shorts", lambda: shorts("#3fd0c9", 880, 16, pattern=("flowers", "#ffffff", 40, 8), extras=("cuffs",))),
        ("Sarong", lambda: skirt("#ffd84d", 1100, 70, pattern=("flowers", "#ff8a80", 50, 10), extras=("wrap", "bow"))),
        ("Denim cut-offs", lambda: shorts(DENIM, 830, 12, extras=("jeans",))),
        ("Linen trousers", lambda: trousers("#fff6e6", 1300, 20, 20, extras=("belt",))),
        ("Grass skirt", lambda: skirt("#8fe8b8", 900, 60, pattern=("stripes", "#3fbf7a", 14, 5, 90))),
        ("Striped shorts", lambda: shorts("#fdfbff", 850, 12, pattern=("stripes", "#7fd6ff", 24, 10))),
        ("Ruffle skirt", lambda: skirt("#ff9fc9", 860, 60, extras=("ruffle",))),
    ]
    dresses = [
        ("Beach dress", lambda: dress("#7fd6ff", "v", "strap", 1000, 70)),
        ("Swimsuit", lambda: swimsuit("#ff5fa8")),
        ("Floral maxi", lambda: dress("#ffa64d", "off", "none", 1290, 100, pattern=("flowers", "#ffe066", 48, 10))),
        ("Striped swimsuit", lambda: swimsuit("#fdfbff", ("stripes", "#3fd0c9", 22, 9))),
        ("Lemon sundress", lambda: dress("#fff2a8", "square", "strap", 960, 60, pattern=("dots", "#ffd84d", 32, 6),
                                         extras=("sash",))),
        ("Kaftan", lambda: dress("#3fd0c9", "v", "three", 1200, 120, pattern=("tiers", "#ffffff", [760, 900, 1040]))),
        ("Coral tiers", lambda: dress("#ff8a80", "scoop", "strap", 1080, 90, extras=("tiers",))),
        ("Palm dress", lambda: dress("#8fe8b8", "halter", "none", 1000, 60, pattern=("stripes", "#3fbf7a", 40, 5, 60))),
    ]
    return tops, bottoms, dresses


def winter():
    tops = [
        ("Cream sweater", lambda: top("#f6eddc", "crew", "long", 680, 16, pattern=("knit", "#e2d3b8", 22), extras=("rib",))),
        ("Turtleneck", lambda: top("#a63a57", "turtle", "long", 670, 8, extras=("turtle", "rib"))),
        ("Puffer jacket", lambda: top("#bfe3f5", "crew", "long", 720, 26, pattern=("quilt", "#8fbfdc", 46),
                                      extras=("hood",))),
        ("Camel coat", lambda: top("#c99a62", "crew", "long", 860, 22, flare=30, extras=("open", "buttons"), inner="#f6eddc")),
        ("Fair isle", lambda: top("#3d4f85", "crew", "long", 670, 14, pattern=("stars", "#ffffff", 30, 6),
                                  extras=("rib",))),
        ("Red hoodie", lambda: top("#d9434f", "crew", "long", 690, 16, extras=("hood", "pocket", "rib"))),
        ("Forest cardigan", lambda: top("#3e7d62", "v", "long", 680, 14, pattern=("knit", "#5b9a7e", 22),
                                        extras=("buttons",))),
        ("Plaid shirt", lambda: top("#d9434f", "crew", "long", 660, 12, pattern=("check", "#5a1d2a", 28),
                                    extras=("collar", "buttons"))),
    ]
    bottoms = [
        ("Warm jeans", lambda: trousers(DENIM_DARK, 1300, 10, extras=("jeans",))),
        ("Wool skirt", lambda: skirt("#9d98a8", 940, 50, pattern=("check", "#6e6880", 30))),
        ("Corduroy trousers", lambda: trousers("#c99a62", 1300, 14, 10, pattern=("stripes", "#b38450", 12, 4, 90))),
        ("Leggings", lambda: trousers("#3d2a55", 1300, 4)),
        ("Tartan skirt", lambda: skirt("#a63a57", 900, 50, pattern=("check", "#3e7d62", 26), extras=("pleats",))),
        ("Snow pants", lambda: trousers("#bfe3f5", 1300, 22, 10, pattern=("quilt", "#8fbfdc", 60))),
        ("Knit skirt", lambda: skirt("#f6eddc", 1060, 50, pattern=("knit", "#e2d3b8", 22))),
        ("Velvet joggers", lambda: trousers("#7b52e0", 1290, 16, extras=("cuffs", "stripe"))),
    ]
    dresses = [
        ("Sweater dress", lambda: dress("#f6eddc", "crew", "long", 940, 30, pattern=("knit", "#e2d3b8", 22))),
        ("Turtleneck dress", lambda: dress("#a63a57", "turtle", "long", 1000, 40, extras=("turtle", "belt"))),
        ("Plaid pinafore", lambda: dress("#3e7d62", "square", "strap", 960, 50, pattern=("check", "#a63a57", 28))),
        ("Velvet gown", lambda: dress("#3d4f85", "v", "long", 1300, 130, pattern=("gradient", "#1c2850"),
                                      extras=("sparkle",))),
        ("Snowflake dress", lambda: dress("#bfe3f5", "scoop", "long", 1000, 70, pattern=("stars", WHITE, 38, 7),
                                          extras=("sash",))),
        ("Coat dress", lambda: dress("#c99a62", "crew", "long", 1060, 50, extras=("collar", "buttons", "belt"))),
        ("Berry knit dress", lambda: dress("#d9434f", "crew", "three", 960, 40, pattern=("knit", "#e86b75", 22))),
        ("Ice princess", lambda: dress("#e6f4ff", "off", "long", 1300, 160, pattern=("gradient", "#8fbfdc"),
                                       extras=("sparkle",))),
    ]
    return tops, bottoms, dresses


def bikini_bottom(colour, pattern=None):
    from garments import Garment
    from svgkit import darken
    g = Garment(colour, pattern)
    g.piece([(224, 720), (300, 730), (376, 720), (388, 744), (350, 784), (322, 810), (300, 816), (278, 810),
             (250, 784), (212, 744)], tension=0.35)
    d = darken(colour, 0.35)
    g.detail(lambda a: [a.path(f"M{x} 728 l{6 * s} 24", stroke=d, stroke_width=4, stroke_linecap="round")
                        for x, s in ((220, -1), (380, 1))])
    return g


def swimsuit(colour, pattern=None):
    from clothes import add_top
    from garments import Garment
    g = Garment(colour, pattern)
    add_top(g, "scoop", "strap", 700, 3)
    g.piece([(224, 680), (300, 690), (376, 680), (390, 746), (350, 786), (322, 812), (300, 818), (278, 812),
             (250, 786), (210, 746)], tension=0.35)
    return g


MODES = [("casual", "Casual", casual), ("party", "Party", party), ("beach", "Beach", beach), ("winter", "Winter", winter)]
