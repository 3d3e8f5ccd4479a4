#pragma once
#include "engine/render/FillGeometry.h"
#include "engine/render/ImageMesh.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <string>

namespace engine {

enum class ImageType : uint8_t {
    Simple, // the sprite stretched over the node's rectangle
    Sliced, // 9-slice: `border` keeps its size, the middle stretches (panels, buttons)
};

// A sprite (or a plain colour) over the node's rectangle.
//
// Partial fill: whenever `fillAmount` is below 1 the image is cut by `fillMethod`
// (horizontal and vertical cuts apply to sliced images too; a radial fill sweeps the
// whole rectangle). At 0 nothing is drawn; ray casts still use the whole rectangle.
class Image : public Graphic {
public:
    // Asset name of the sprite; "" draws a plain rectangle of `color`.
    std::string sprite;
    ImageType type = ImageType::Simple;

    // 0..1, default 1 (whole).
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: OriginLeft / OriginRight. Vertical: OriginBottom / OriginTop.
    // Radial360: Origin360Bottom / Right / Top / Left.
    int fillOrigin = 0;
    // Radial360 only: turn clockwise from the origin (default) or counter-clockwise.
    bool fillClockwise = true;
    static constexpr int OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1;
    static constexpr int Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3;

    // Sliced: insets (left, bottom, right, top) in the sprite's units, the same as
    // layout units at borderScale 1.
    Border border;
    // Sliced: layout units per sprite unit for the drawn border (0.5 draws the corners
    // at half size; the same texels show).
    float borderScale = 1;
    // Sliced: false leaves the middle piece out (a frame).
    bool fillCenter = true;

    // Simple: fit the sprite's proportions inside the rectangle, centred (icons).
    bool preserveAspect = false;
    // Simple: cover the whole rectangle keeping the sprite's proportions, the overflow cut
    // off equally at both sides (full-screen backgrounds on screens of any shape). Needs
    // the sprite's size; without it the sprite is stretched. Wins over preserveAspect.
    bool envelopeAspect = false;

    // The sprite's natural size in layout units ({0, 0}: unknown). Preserve aspect needs
    // its proportions and slicing its size (border / spriteSize gives the texture's slice
    // lines). When unknown, the renderer asks the backend's sprite lookup, if any.
    Vec2 spriteSize{0, 0};

    // Builds the image's triangles in the node's local coordinates for `rect` (the node's
    // LocalRect()), with `knownSpriteSize` standing in for an unknown `spriteSize`.
    // Empty when nothing shows (fill 0). Used by the scene renderer; callable from tests.
    ImageMesh BuildMesh(const Rect& rect, Vec2 knownSpriteSize = {0, 0}) const;
    // The size the whole sprite is seen at over `rect`: the rectangle's own, or the larger
    // covering size with envelopeAspect.
    Vec2 ShownSpriteSize(const Rect& rect, Vec2 knownSpriteSize = {0, 0}) const;
};

} // namespace engine
