#pragma once
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace runway {

// The widget gallery: every kind of element the engine draws, on one screen, outside the
// game's flow ("runway --scene gallery"). It is the renderer's test bed: the pixel tests
// look for the colours below at the places below, so keep them in step with the builder.
//
// Contents: plain colours, alpha and a canvas group's alpha, SVG art (preserve aspect,
// 9-slice), horizontal, vertical and radial fills, rotation and scale, text alignment,
// wrapping, best fit and bold, an enabled and a disabled button with a click counter, a
// scroll view with a list, an input field, a RectMask, two canvases whose sorting order
// is the reverse of their tree order, world sprites through an orthographic camera and a
// particle burst on the canvas.
struct GalleryOptions {
    // Extra world sprites (the benchmark's load): star sprites half a world unit across
    // (96 layout units), spread over the screen, upright unless `turnExtraSprites`.
    int extraSprites = 0;
    bool turnExtraSprites = false;
};

void RegisterGalleryScene(engine::Engine& engine);
// The gallery under another name or with options (benchmarks).
void RegisterGalleryScene(engine::Engine& engine, const std::string& name, GalleryOptions options);
void BuildGallery(engine::Scene& scene, engine::Engine& engine, const GalleryOptions& options = {});

// Places and colours the pixel tests check, in layout space (see DrawList.h).
namespace gallery {
inline constexpr const char* SceneName = "gallery";

// Plain colours, 120 x 120 squares.
inline constexpr engine::Vec2 RedSwatch{-420, 740}, GreenSwatch{-280, 740}, BlueSwatch{-140, 740};
// White at alpha 0.5 over black: mid grey.
inline constexpr engine::Vec2 AlphaSwatch{20, 740};
// Red inside a canvas group of alpha 0.5, over black: dark red.
inline constexpr engine::Vec2 GroupAlphaSwatch{180, 740};
inline constexpr engine::Vec2 StarIcon{360, 740};

// Fills over dark grey (0x40) backings; fill colour pure green (0, 192, 0).
inline constexpr engine::Vec2 HorizontalFill{-340, 560}; // 200 x 100, 0.5 from the left
inline constexpr engine::Vec2 VerticalFill{-90, 560};    // 200 x 100, 0.25 from the bottom
inline constexpr engine::Vec2 RadialFill{160, 560};      // 120 x 120, 0.75 clockwise from the bottom
inline constexpr engine::Vec2 SlicedPanel{380, 560};     // 240 x 120, gallery/panel, border 24
inline constexpr float FillWidth = 200, FillHeight = 100, RadialSize = 120;

// A yellow 100 x 100 square turned 45 degrees, and an orange one scaled 1.5.
inline constexpr engine::Vec2 RotatedSquare{-380, 380}, ScaledSquare{-160, 380};
inline constexpr engine::Vec2 RotatedText{100, 380}, HalfSizeText{350, 380};

// Text boxes 300 x 120 on 0x303848 backings, white text 36 px.
inline constexpr engine::Vec2 UpperLeftBox{-350, 180}, MiddleBox{0, 180}, LowerRightBox{350, 180};
inline constexpr engine::Vec2 AlignBoxSize{300, 120};
inline constexpr engine::Vec2 WrapBox{-180, 10}, WrapBoxSize{640, 150};
inline constexpr engine::Vec2 BestFitBox{350, 10}, BestFitBoxSize{300, 80};

// Buttons 320 x 150; the counter label shows "Clicks: N".
inline constexpr engine::Vec2 TapButton{-300, -210}, DisabledButton{60, -210};
inline constexpr const char* TapButtonPath = "Canvas/Buttons/TapButton";
inline constexpr const char* DisabledButtonPath = "Canvas/Buttons/DisabledButton";
inline constexpr const char* ClickLabelPath = "Canvas/Buttons/Clicks";

// A scroll view 560 x 260 whose rows alternate pink (0xe05a8a) and blue (0x5a8ae0), the
// first pink, each 80 high, the first at the top of the view.
inline constexpr engine::Vec2 ScrollViewCentre{-220, -460}, ScrollViewSize{560, 260};
inline constexpr const char* ScrollViewPath = "Canvas/Lists/ScrollView";
inline constexpr float RowHeight = 80;
inline constexpr int RowCount = 12;

inline constexpr engine::Vec2 InputFieldCentre{330, -420};
inline constexpr const char* InputFieldPath = "Canvas/Lists/NameField";
// A 200 x 100 RectMask holding a 300 x 60 cyan bar: the bar shows only inside the mask.
inline constexpr engine::Vec2 MaskCentre{330, -610}, MaskSize{200, 100};

// Sorting: a cyan square (base canvas, order 0) under a magenta one (overlay canvas,
// order 5, made first in the tree); they overlap from x -400 to -310.
inline constexpr engine::Vec2 CyanSquare{-380, -810}, MagentaSquare{-330, -810};
inline constexpr engine::Vec2 SortingOverlap{-355, -810};
// World sprites through the camera (orthographic size 5: 192 layout units a world unit):
// a plain orange square of one world unit, and the star.
inline constexpr engine::Vec2 WorldSquare{40, -810}, WorldStar{250, -810};
inline constexpr engine::Vec2 Particles{430, -810};

// Colours as 0xRRGGBB.
inline constexpr unsigned Background = 0x20242c; // the camera's clear colour
inline constexpr unsigned Backing = 0x404040, FillGreen = 0x00c000, TextBacking = 0x303848;
inline constexpr unsigned Yellow = 0xffe000, Orange = 0xff8000, Cyan = 0x00e0e0, Magenta = 0xe000e0;
inline constexpr unsigned RowPink = 0xe05a8a, RowBlue = 0x5a8ae0;
} // namespace gallery

} // namespace runway
