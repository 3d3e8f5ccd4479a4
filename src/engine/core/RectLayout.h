#pragma once
#include "engine/core/Math.h"

namespace engine {

// ---------------------------------------------------------------------------------------
// Screens of any shape: the canvas scaler and anchored rectangles.
//
// Every interface is laid out once, at the reference screen (1080 x 1920 layout units).
// On a real screen two rules turn that layout into what is drawn and what the pointer
// hits (drawing and ray casts both go through Node::WorldMatrix / the canvas walk, so
// they cannot disagree):
//
// 1. The canvas scaler (ScaleCanvas). A top-level canvas gets `pixelsPerUnit` from the
//    screen's pixel size and its CanvasScaler:
//      Width  : pixels.x / reference.x
//      Height : pixels.y / reference.y
//      Blend  : the two blended in log space by `matchWidthOrHeight` (0 = Width, 1 = Height)
//    and then never more than pixels.x / reference.x: the reference width always fits.
//    The canvas's size is pixels / pixelsPerUnit. With the default (Height), a screen
//    taller than 9:16 keeps the width and gets extra height (1080 x 2400 at 9:20); a wider
//    one keeps the height and gets extra width (1440 x 1920 at 3:4). The default scaler
//    also defines layout space, the space of the draw list, of the pointer and of the
//    world camera's view: origin at the screen centre, y up, the screen's aspect, so no
//    band is ever left over. A canvas with another scaler is scaled into layout space.
//
// 2. Anchors (PlaceInParent). A rectangle keeps its reference placement: its local
//    position (where its pivot sits, relative to the parent's pivot, at the reference
//    screen) and its `size` (at the reference screen) are the offsets. When the parent's
//    rectangle differs from its reference rectangle, each axis of the child follows its
//    anchors, given as fractions of the parent's rectangle (0 = left/bottom, 1 = right/top):
//      point   (anchorMin == anchorMax = a): the child moves by as much as the parent's
//              point at a moved; its size stays.
//      stretch (anchorMin < anchorMax): the child's min edge moves with the parent's
//              point at anchorMin, its max edge with the point at anchorMax; its size
//              grows or shrinks by the difference (never below 0), and its pivot stays
//              at the same fraction of it.
//    Centre anchors (0.5, the default) under a centred parent never move: the fixed
//    layout of the reference screen is their special case, on every screen.
//
// Safe area: a frame carries insets at its top and bottom (layout units of that frame),
// the part a notch or a gesture bar may cover. A point anchor at exactly 1 on y measures
// from the top inset's edge, one at exactly 0 from the bottom inset's edge; every other
// anchor, stretches included, uses the whole rectangle (backgrounds still cover the
// screen). A child inherits the part of its parent's insets that its own rectangle
// overlaps (rotation ignored), so a button pinned to the top of a full-screen panel is
// kept clear of the notch too.
// ---------------------------------------------------------------------------------------

enum class ScreenMatchMode { Width, Height, Blend };

// A canvas's setting for meeting the screen.
struct CanvasScaler {
    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode matchMode = ScreenMatchMode::Height;
    // Blend only: 0 matches the width, 1 the height. Clamped to 0..1.
    float matchWidthOrHeight = 0.5f;
};

struct CanvasScale {
    float pixelsPerUnit = 1;
    Vec2 size{1080, 1920}; // layout units of this canvas
};

// The scale of a canvas on a screen of `pixels` (each axis at least 1).
CanvasScale ScaleCanvas(const CanvasScaler& scaler, Vec2 pixels);

// The screen the engine draws to.
struct ScreenMetrics {
    Vec2 pixels{1080, 1920};
    // Insets in layout units (of the default scaler): the part of the screen's top and
    // bottom that a notch or a gesture bar may cover. Negative values count as 0.
    float safeTop = 0, safeBottom = 0;
};

// A rectangle as its children see it.
struct RectFrame {
    Rect reference; // at the reference screen: from size and pivot
    Rect rect;      // on this screen (what is drawn and hit)
    float safeTop = 0, safeBottom = 0;

    // The frame of a rectangle that is exactly its reference (a root, a dormant tree).
    static RectFrame Fixed(Vec2 size, Vec2 pivot);
};

// What of a node its placement reads.
struct AnchorSpec {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};
    Vec3 position{};   // local position at the reference screen
    Vec3 scale{1, 1, 1};
};

struct Placement {
    Vec2 shift;       // added to the local position, in the parent's units
    RectFrame frame;  // the node's own frame, for its children
};

// Where a node goes in its parent's frame (rule 2 above).
Placement PlaceInParent(const RectFrame& parent, const AnchorSpec& node);

// The frame and extra scale of a top-level canvas on `screen` (rule 1): `toLayout` is
// layout units per canvas unit (1 for the default scaler).
struct CanvasPlacement {
    RectFrame frame;
    float toLayout = 1;
};
CanvasPlacement PlaceCanvas(const CanvasScaler& scaler, const ScreenMetrics& screen, Vec2 pivot);

// The layout space of a screen: the default scaler's size (see rule 1).
CanvasScale LayoutSpace(const ScreenMetrics& screen);

} // namespace engine
