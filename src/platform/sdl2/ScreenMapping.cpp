/*
 * Derives one scale and layout size from the output's pixel size, then converts points both ways
 * with them; window points are first brought to output pixels.
 */
#include "platform/sdl2/ScreenMapping.h"

#include "engine/core/RectLayout.h"

#include <algorithm>

namespace platform {

ScreenMapping ComputeScreenMapping(int width, int height) {
    ScreenMapping map;
    // Clamped so that a zero or negative size still gives the layout computation a non-empty
    // screen.
    map.outputWidth = std::max(1, width);
    map.outputHeight = std::max(1, height);
    engine::ScreenMetrics screen;
    screen.pixels = {float(map.outputWidth), float(map.outputHeight)};
    const engine::CanvasScale view = engine::LayoutSpace(screen);
    map.scale = view.pixelsPerUnit;
    map.layoutSize = view.size;
    return map;
}

engine::Rect ScreenMapping::LayoutArea() const {
    return {0, 0, layoutSize.x * scale, layoutSize.y * scale};
}

engine::Vec2 ScreenMapping::LayoutToPixel(engine::Vec2 p) const {
    // Moves the origin from centre to top-left and flips y: at scale 0.5 and layout 1080 x 1920,
    // (-540, 960) gives (0, 0) and (0, 0) gives (270, 480).
    return {(p.x + layoutSize.x / 2) * scale, (layoutSize.y / 2 - p.y) * scale};
}

engine::Vec2 ScreenMapping::PixelToLayout(engine::Vec2 p) const {
    // Undoes LayoutToPixel, dividing before the shift; scale must not be zero.
    return {p.x / scale - layoutSize.x / 2, layoutSize.y / 2 - p.y / scale};
}

engine::Vec2 WindowToLayout(engine::Vec2 window, int windowWidth, int windowHeight, const ScreenMapping& map) {
    // An output 1600 wide over a window 800 wide gives 2, so x = 100 becomes pixel 200; a window
    // without width keeps 1 rather than dividing by zero.
    const float sx = windowWidth > 0 ? float(map.outputWidth) / float(windowWidth) : 1;
    const float sy = windowHeight > 0 ? float(map.outputHeight) / float(windowHeight) : 1;
    return map.PixelToLayout({window.x * sx, window.y * sy});
}

} // namespace platform
