/*
 * Works out the fit once, then converts points both ways with the stored scale and offsets. The
 * two conversions are each other's inverse, so a change to one needs the same in the other.
 */
#include "platform/sdl2/Letterbox.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace platform {

using engine::Engine;

Letterbox ComputeLetterbox(int width, int height) {
    Letterbox box;
    // At least 1, so the scale stays above zero and PixelToLayout can divide by it.
    box.outputWidth = std::max(1, width);
    box.outputHeight = std::max(1, height);
    // The tighter side decides. An output of 1920 x 1080 gives 1080 / 1920 = 0.5625, a layout
    // 607.5 wide and side bars of 656.25.
    box.scale = std::min(float(box.outputWidth) / Engine::LayoutWidth,
                         float(box.outputHeight) / Engine::LayoutHeight);
    box.offsetX = (float(box.outputWidth) - Engine::LayoutWidth * box.scale) / 2;
    box.offsetY = (float(box.outputHeight) - Engine::LayoutHeight * box.scale) / 2;
    return box;
}

engine::Rect Letterbox::LayoutArea() const {
    return {offsetX, offsetY, Engine::LayoutWidth * scale, Engine::LayoutHeight * scale};
}

engine::Vec2 Letterbox::LayoutToPixel(engine::Vec2 p) const {
    return {offsetX + (p.x + Engine::LayoutWidth / 2) * scale,
            offsetY + (Engine::LayoutHeight / 2 - p.y) * scale};
}

engine::Vec2 Letterbox::PixelToLayout(engine::Vec2 p) const {
    return {(p.x - offsetX) / scale - Engine::LayoutWidth / 2,
            Engine::LayoutHeight / 2 - (p.y - offsetY) / scale};
}

engine::Vec2 WindowToLayout(engine::Vec2 window, int windowWidth, int windowHeight, const Letterbox& box) {
    // An output 1920 wide in a window 960 wide gives 2, so window x 100 is pixel 200.
    const float sx = windowWidth > 0 ? float(box.outputWidth) / float(windowWidth) : 1;
    const float sy = windowHeight > 0 ? float(box.outputHeight) / float(windowHeight) : 1;
    return box.PixelToLayout({window.x * sx, window.y * sy});
}

} // namespace platform
