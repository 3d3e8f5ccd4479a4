#pragma once
#include "engine/core/Math.h"

#include <string>

struct SDL_Surface;

namespace platform {

// One raster of SVG art (`svg` is the document, `natural` its own size): wide enough
// that both sides cover `w` x `h` texels with the art's proportions kept, and with
// `exact` stretched to exactly `w` x `h` (the proportions may leave one side a little
// over). Returns a surface the caller frees, or null with `error` set. Touches no
// shared state: any thread may call it.
SDL_Surface* RasteriseSvg(const std::string& svg, engine::Vec2 natural, int w, int h, bool exact,
                          std::string* error);

} // namespace platform
