#pragma once
#include "engine/core/Math.h"

namespace platform {

// How the 1080 x 1920 reference layout sits in a window: scaled uniformly to fit the
// output, centred, bars on the two sides that are left over. Plain arithmetic, so the
// mapping of pointer positions can be tested without a window.
//
// Output pixels: x right, y down, (0, 0) the top-left corner of the drawable area (real
// pixels on a high-DPI screen). Layout: the reference screen, origin at its centre, y up.
struct Letterbox {
    float scale = 1;                // output pixels per layout unit
    float offsetX = 0, offsetY = 0; // output pixel of the layout's top-left corner
    int outputWidth = 0, outputHeight = 0;

    // The layout area in output pixels (x, y = top-left; w, h).
    engine::Rect LayoutArea() const;
    engine::Vec2 LayoutToPixel(engine::Vec2 layout) const;
    engine::Vec2 PixelToLayout(engine::Vec2 pixel) const;
};

// The letterbox for an output of `width` x `height` pixels (at least 1 x 1).
Letterbox ComputeLetterbox(int width, int height);

// A point in window coordinates (what mouse events give; on a high-DPI screen the window
// is measured in points, not pixels) to layout space, through the output's letterbox.
engine::Vec2 WindowToLayout(engine::Vec2 window, int windowWidth, int windowHeight, const Letterbox& box);

} // namespace platform
