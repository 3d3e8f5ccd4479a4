#pragma once
#include "engine/render/ImageMesh.h"

#include <vector>

namespace engine {

// The nine pieces of a sliced image over `rect`. `border` is in the sprite's units and is
// drawn `borderScale` times as large in layout units; when the rectangle is narrower (or
// lower) than two drawn borders, both shrink in proportion. Texture coordinates at the
// slice lines are border / spriteSize, so the sprite's corners show whole and undistorted
// at any scale; with an unknown sprite size ({0, 0}) the texture maps linearly over the
// whole rectangle. Without `fillCenter` the middle piece is left out.
std::vector<ImageQuad> SlicedQuads(const Rect& rect, Border border, Vec2 spriteSize, bool fillCenter = true,
                                   float borderScale = 1);

} // namespace engine
