#pragma once
#include "engine/core/Math.h"

namespace platform {

// How layout space (RectLayout.h: the screen in layout units, origin at its centre, y up)
// sits on an output: one uniform scale, the layout's shape being the output's own, so it
// covers the output edge to edge. Plain arithmetic, so the mapping of pointer positions
// can be tested without a window; the engine places its canvases by the same rule
// (engine::LayoutSpace on the same pixel size), which is what keeps the pointer on what
// is drawn.
//
// Output pixels: x right, y down, (0, 0) the top-left corner of the drawable area (real
// pixels on a high-DPI screen).
struct ScreenMapping {
    float scale = 1;                 // output pixels per layout unit
    engine::Vec2 layoutSize{1080, 1920};
    int outputWidth = 0, outputHeight = 0;

    // The layout area in output pixels (x, y = top-left; w, h): the whole output.
    engine::Rect LayoutArea() const;
    engine::Vec2 LayoutToPixel(engine::Vec2 layout) const;
    engine::Vec2 PixelToLayout(engine::Vec2 pixel) const;
};

// The mapping for an output of `width` x `height` pixels (at least 1 x 1).
ScreenMapping ComputeScreenMapping(int width, int height);

// A point in window coordinates (what mouse events give; on a high-DPI screen the window
// is measured in points, not pixels) to layout space, through the output's mapping.
engine::Vec2 WindowToLayout(engine::Vec2 window, int windowWidth, int windowHeight, const ScreenMapping& map);

} // namespace platform
