"""The dress-up character: body (in underwear) and face, plus the shared
body geometry every garment is fitted to.

Coordinates are reference px in the body's own 600x1400 frame, origin top
left, y down; the body's centre is (300, 700). Garments are drawn in this
frame and cropped to their bounding box, so an item's placement is just the
offset of its box centre from the body centre.
"""

from geom import limb_outline, mirror_x, spline_points
from svgkit import Art, darken, fmt, mix, smooth_closed, smooth_open, WHITE

BODY_W, BODY_H = 600, 1400
CX, CY = 300, 700

SKIN = "#fcdcc8"
SKIN_SHADE = "#f3bfa6"
SKIN_LINE = "#e09f86"
UNDERWEAR = "#f7b3d2"
UNDERWEAR_DARK = "#e68bb6"

# Right-hand side (viewer's right) outlines; the left side is mirrored.
TORSO_R = [(328, 330), (360, 346), (388, 360), (398, 384), (386, 425), (384, 470), (377, 520),
           (364, 585), (370, 630), (386, 690), (394, 745), (376, 790), (336, 812)]
ARM_R = [(384, 378), (400, 480), (418, 600), (434, 700), (447, 790)]
ARM_W = [26, 22, 18, 17, 13]
HAND_R = (452, 836)
LEG_R = [(344, 745), (347, 860), (344, 1040), (342, 1150), (337, 1318)]
LEG_W = [50, 42, 27, 27, 12]
FOOT_R = [(324, 1312), (350, 1312), (360, 1350), (358, 1384), (346, 1398), (330, 1396), (321, 1372)]
HEAD = [(300, 48), (360, 60), (404, 104), (414, 170), (404, 232), (376, 280), (336, 306), (300, 312),
        (264, 306), (224, 280), (196, 232), (186, 170), (196, 104), (240, 60)]
NECK_HW = 25
NECK_TOP, NECK_BOTTOM = 280, 350

# Face features (body frame); the face sprite and every makeup item use them.
EYE_Y = 192
EYE_DX = 52            # eye centre offset from the centre line
EYE_RX, EYE_RY = 30, 28
BROW_Y = 146
MOUTH_Y = 262
NOSE_Y = 232
CHEEK_Y = 242
CHEEK_DX = 76

# Where clothes attach; used by garments and jewellery.
SHOULDER_Y = 360
WAIST_Y = 590
HIP_Y = 720
CROTCH_Y = 812
KNEE_Y = 1040
ANKLE_Y = 1318


def torso_outline():
    return TORSO_R + mirror_x(list(reversed(TORSO_R)))[1:]


def torso_half_width(y):
    """Half width of the torso at height y (between shoulder and crotch)."""
    pts = spline_points(TORSO_R, closed=False, per_seg=8)
    best = min(pts, key=lambda p: abs(p[1] - y))
    return best[0] - CX


def arm_outline(side=1):
    o = limb_outline(ARM_R, ARM_W)
    return o if side == 1 else mirror_x(o)


def leg_outline(side=1):
    o = limb_outline(LEG_R, LEG_W)
    return o if side == 1 else mirror_x(o)


def hand_pts(side=1):
    hx, hy = HAND_R
    pts = [(hx - 14, hy - 50), (hx + 12, hy - 48), (hx + 22, hy - 12), (hx + 20, hy + 26), (hx + 6, hy + 44),
           (hx - 10, hy + 42), (hx - 20, hy + 14), (hx - 22, hy - 20)]
    return pts if side == 1 else mirror_x(pts)


def _limb(a, outline, fill):
    a.path(smooth_closed(outline, 0.4), fill=fill)


def body():
    a = Art("character/body", BODY_W, BODY_H)
    skin = SKIN
    # Legs and feet.
    for s in (1, -1):
        _limb(a, leg_outline(s), skin)
        a.path(smooth_closed(FOOT_R if s == 1 else mirror_x(FOOT_R)), fill=skin)
        kx = 344 if s == 1 else 256
        a.path(f"M{fmt(kx - 10)} {KNEE_Y + 6} Q{kx} {KNEE_Y + 14} {fmt(kx + 10)} {KNEE_Y + 6}", stroke=SKIN_LINE,
               stroke_width=3, stroke_linecap="round", fill="none", stroke_opacity=0.5)
    # Inner thigh shade keeps the legs reading as two.
    a.path("M300 812 Q302 850 298 884", stroke=SKIN_LINE, stroke_width=3, stroke_linecap="round", fill="none",
           stroke_opacity=0.45)
    # Torso with a soft side shade.
    a.path(smooth_closed(torso_outline(), 0.45), fill=skin)
    for sd in (1, -1):
        a.path(smooth_open([(300 + 70 * sd, 540), (300 + 58 * sd, 590), (300 + 66 * sd, 640)]), stroke=SKIN_SHADE,
               stroke_width=4, stroke_linecap="round", fill="none", stroke_opacity=0.7)
    # Arms and hands.
    for s in (1, -1):
        _limb(a, arm_outline(s), skin)
        a.path(smooth_closed(hand_pts(s), 0.5), fill=skin)
        ex = 418 if s == 1 else 182
        a.path(f"M{ex - 8 * s} 604 q{6 * s} 6 {14 * s} 2", stroke=SKIN_LINE, stroke_width=2.5, fill="none",
               stroke_linecap="round", stroke_opacity=0.5)
        hx = HAND_R[0] if s == 1 else 600 - HAND_R[0]
        a.path(f"M{hx - 12 * s} {HAND_R[1] + 4} q{4 * s} 14 {2 * s} 26", stroke=SKIN_LINE, stroke_width=2.5,
               fill="none", stroke_linecap="round", stroke_opacity=0.6)
    # Neck, then the shade the chin casts on it.
    a.path(smooth_closed([(300 - NECK_HW, NECK_TOP), (300 + NECK_HW, NECK_TOP), (300 + NECK_HW + 3, NECK_BOTTOM),
                          (300, NECK_BOTTOM + 8), (300 - NECK_HW - 3, NECK_BOTTOM)], 0.3), fill=skin)
    a.path(f"M{300 - NECK_HW} 296 Q300 336 {300 + NECK_HW} 296 V286 H{300 - NECK_HW}Z", fill=SKIN_SHADE)
    # Collarbones and navel.
    for s in (1, -1):
        a.path(f"M{300 + 14 * s} 366 Q{300 + 40 * s} 358 {300 + 62 * s} 364", stroke=SKIN_LINE, stroke_width=2.5,
               fill="none", stroke_linecap="round", stroke_opacity=0.45)
    a.ellipse(300, 640, 3, 5, fill=SKIN_LINE, fill_opacity=0.6)
    # Ears, then the head.
    for s in (1, -1):
        a.ellipse(300 + 112 * s, 196, 15, 24, fill=skin)
        a.ellipse(300 + 112 * s, 196, 7, 13, fill=SKIN_SHADE)
    a.path(smooth_closed(HEAD, 0.5), fill=skin)
    _underwear(a)
    return a


def _underwear(a):
    # Strapless bra: small cups on a thin band, so no strap ever shows
    # beside an off-shoulder or strapless garment.
    for s in (1, -1):
        cx = 300 + 38 * s
        a.path(f"M{cx - 34 * s} 490 Q{cx - 36 * s} 452 {cx} 448 Q{cx + 32 * s} 450 {cx + 36 * s} 486 Q{cx} 498 {cx - 34 * s} 490Z",
               fill=UNDERWEAR)
        a.path(f"M{cx - 24 * s} 484 Q{cx} 492 {cx + 28 * s} 482", stroke=WHITE, stroke_width=3, fill="none",
               stroke_opacity=0.6, stroke_linecap="round")
    a.path("M300 478 l-6 -8 a5 5 0 0 1 6 -4 a5 5 0 0 1 6 4z", fill=UNDERWEAR_DARK)
    # Briefs.
    a.path(smooth_closed([(224, 716), (300, 724), (376, 716), (388, 742), (352, 780), (322, 808), (300, 814),
                          (278, 808), (248, 780), (212, 742)], 0.35), fill=UNDERWEAR)
    a.path("M222 722 Q300 738 378 722", stroke=UNDERWEAR_DARK, stroke_width=6, fill="none", stroke_linecap="round")


def face(name="character/face"):
    """Face features only: sits on the head of character/body."""
    x0, y0, w, h = FACE_BOX
    a = Art(name, w, h, (x0, y0, w, h))
    draw_face(a)
    return a


FACE_BOX = (206, 128, 188, 164)   # x, y, w, h in the body frame


def draw_face(a, iris="#7a4fc9"):
    dark = "#4a2c5e"
    for s in (1, -1):
        ex = 300 + EYE_DX * s
        # Brow.
        a.path(f"M{ex - 24 * s} {BROW_Y + 6} Q{ex - 2 * s} {BROW_Y - 10} {ex + 24 * s} {BROW_Y + 2}", stroke="#8a5a4a",
               stroke_width=6, stroke_linecap="round", fill="none")
        # Eye white, iris, pupil, highlights.
        a.ellipse(ex, EYE_Y + 2, EYE_RX, EYE_RY - 2, fill=WHITE)
        a.ellipse(ex + 1 * s, EYE_Y + 4, 20, 24, fill=iris)
        a.ellipse(ex + 1 * s, EYE_Y + 13, 16, 13, fill=mix(iris, WHITE, 0.35))
        a.ellipse(ex + 1 * s, EYE_Y + 5, 10, 12, fill=dark)
        a.circle(ex + 9 * s, EYE_Y - 4, 7, fill=WHITE)
        a.circle(ex - 7 * s, EYE_Y + 13, 3.5, fill=WHITE)
        # Upper lid line: a thick soft arc that frames the eye.
        a.path(f"M{ex - EYE_RX * s - 2 * s} {EYE_Y + 4} Q{ex - 4 * s} {EYE_Y - EYE_RY - 10} {ex + EYE_RX * s + 4 * s} {EYE_Y - 2}",
               stroke=dark, stroke_width=5, stroke_linecap="round", fill="none")
        a.path(f"M{ex - 14 * s} {EYE_Y + EYE_RY + 2} Q{ex} {EYE_Y + EYE_RY + 6} {ex + 14 * s} {EYE_Y + EYE_RY + 1}",
               stroke=SKIN_LINE, stroke_width=2.5, stroke_linecap="round", fill="none", stroke_opacity=0.7)
    # Nose: a small shaded hook.
    a.path(f"M296 {NOSE_Y - 8} Q304 {NOSE_Y + 2} 298 {NOSE_Y + 6}", stroke=SKIN_LINE, stroke_width=3,
           stroke_linecap="round", fill="none")
    # Mouth: a small open smile.
    draw_lips(a, "#f0a0a0", 1.0, smile_only=False)


def lips_shape():
    """Upper and lower lip of the smiling mouth (body frame)."""
    y = MOUTH_Y
    upper = (f"M280 {y - 2} Q288 {y - 8} 295 {y - 6} Q300 {y - 4} 305 {y - 6} Q312 {y - 8} 320 {y - 2} "
             f"Q300 {y + 2} 280 {y - 2}Z")
    lower = f"M281 {y - 1} Q300 {y + 3} 319 {y - 1} Q316 {y + 13} 300 {y + 14} Q284 {y + 13} 281 {y - 1}Z"
    return upper, lower


def draw_lips(a, colour, opacity, smile_only=False):
    upper, lower = lips_shape()
    y = MOUTH_Y
    a.path(upper, fill=darken(colour, 0.12), fill_opacity=opacity)
    a.path(lower, fill=colour, fill_opacity=opacity)
    a.path(f"M290 {y + 7} Q300 {y + 10} 308 {y + 7}", stroke=WHITE, stroke_width=3, stroke_linecap="round",
           fill="none", stroke_opacity=0.5 * opacity)
    if not smile_only:
        a.path(f"M277 {y - 4} Q300 {y + 4} 323 {y - 4}", stroke="#b85f6b", stroke_width=2.5, stroke_linecap="round",
               fill="none")


def build():
    b = body()
    b.meta["size"] = [BODY_W, BODY_H]
    f = face()
    f.meta["size"] = [FACE_BOX[2], FACE_BOX[3]]
    return [b, f]
