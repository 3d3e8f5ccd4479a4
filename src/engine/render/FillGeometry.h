#pragma once
#include "engine/render/ImageMesh.h"

#include <cstdint>
#include <vector>

namespace engine {

// How a partly filled image is cut.
enum class FillMethod : uint8_t {
    Horizontal, // origin 0 = from the left edge, 1 = from the right edge
    Vertical,   // origin 0 = from the bottom edge, 1 = from the top edge
    Radial360,  // a pie swept around the centre from origin 0 = bottom, 1 = right, 2 = top, 3 = left
};

// Cuts axis-aligned pieces (a plain quad or the nine of a sliced image) down to the part a
// Horizontal or Vertical fill of `amount` (0..1) keeps, measured over `full`; texture
// coordinates are cut with them, so the kept part shows the same texels as before.
void ClipQuadsForFill(std::vector<ImageQuad>& quads, const Rect& full, FillMethod method, int origin,
                      float amount);

// A pie over `rect` covering `amount` (0..1) of it: a fan from the centre through the rect's
// corners, starting at the middle of the origin's edge and turning clockwise or not.
// Angles are measured in the rectangle's own proportions (a quarter always covers a quarter
// of the area), texture coordinates follow the positions (0..1 over the rect, v down).
void AppendRadialFill(ImageMesh& mesh, const Rect& rect, float amount, int origin, bool clockwise);

// The largest rectangle of the aspect of `spriteSize` inside `rect`, centred in it; the
// rect itself when the size is unknown.
Rect PreserveAspectRect(const Rect& rect, Vec2 spriteSize);

} // namespace engine
