#pragma once
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What we need to know about an SVG file before rasterising it.
struct SvgInfo {
    // The root element's width and height (user units, "px" allowed), else its viewBox
    // size; {0, 0} when neither is readable. In this game's art it is the size the sprite
    // is shown at in the reference layout.
    engine::Vec2 size{0, 0};
    // An <svg> element was found at all.
    bool hasRoot = false;
    // Features our SVG rasteriser leaves out or gets wrong, one phrase each ("<text> is
    // not drawn"), so the art can be fixed instead of guessed at.
    std::vector<std::string> unsupported;

    // Reads the text of an SVG document; never fails (an unreadable root gives size 0).
    static SvgInfo Parse(std::string_view svg);
};

} // namespace platform
