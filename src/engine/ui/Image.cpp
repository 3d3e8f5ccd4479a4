/*
 * Turns an image's settings into triangles for a rectangle. BuildMesh takes one of two paths,
 * nine-slice quads or a single quad for the whole sprite, then cuts the quads to the fill amount;
 * a radial fill replaces the quads with its own sweep on either path. ShownSpriteSize supplies the
 * covering size from which the single quad's texture crop is worked out.
 */
#include "engine/ui/Image.h"

#include "engine/render/NineSlice.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
bool Known(Vec2 size) { return size.x > 0 && size.y > 0; }
} // namespace

Vec2 Image::ShownSpriteSize(const Rect& rect, Vec2 knownSpriteSize) const {
    const Vec2 size = Known(spriteSize) ? spriteSize : knownSpriteSize;
    if (!envelopeAspect || type != ImageType::Simple || !Known(size) || rect.w <= 0 || rect.h <= 0)
        return {rect.w, rect.h};
    // The larger ratio covers both sides: a 100x100 sprite over a 200x100 rectangle gives k = 2
    // and a shown size of 200x200.
    const float k = std::max(rect.w / size.x, rect.h / size.y);
    return size * k;
}

ImageMesh Image::BuildMesh(const Rect& rect, Vec2 knownSpriteSize) const {
    ImageMesh mesh;
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0) return mesh;
    // The image's own size wins over the one passed in.
    const Vec2 size = spriteSize.x > 0 && spriteSize.y > 0 ? spriteSize : knownSpriteSize;

    // A sliced image without a border has nothing to slice and takes the single-quad path below.
    if (type == ImageType::Sliced && !border.IsZero()) {
        if (amount < 1 && fillMethod == FillMethod::Radial360) {
            AppendRadialFill(mesh, rect, amount, fillOrigin, fillClockwise);
            return mesh;
        }
        std::vector<ImageQuad> quads = SlicedQuads(rect, border, size, fillCenter, borderScale);
        if (amount < 1) ClipQuadsForFill(quads, rect, fillMethod, fillOrigin, amount);
        for (const ImageQuad& q : quads)
            mesh.AddQuad(q);
        return mesh;
    }

    const bool envelope = envelopeAspect && Known(size);
    // Covering keeps the full rectangle and crops the texture instead; fitting shrinks the
    // rectangle.
    const Rect drawn = !envelope && preserveAspect ? PreserveAspectRect(rect, size) : rect;
    if (amount < 1 && fillMethod == FillMethod::Radial360) {
        AppendRadialFill(mesh, drawn, amount, fillOrigin, fillClockwise);
        return mesh;
    }
    ImageQuad whole{drawn, 0, 1, 0, 1};
    if (envelope) {
        // The middle of the sprite at the covering size; what sticks out is not drawn.
        const Vec2 shown = ShownSpriteSize(rect, size);
        // Half of the hidden share comes off each side: with 200x200 shown over 200x100, cropV =
        // (1 - 0.5) / 2 = 0.25, so v runs from 0.25 to 0.75.
        const float cropU = shown.x > 0 ? (1 - rect.w / shown.x) / 2 : 0;
        const float cropV = shown.y > 0 ? (1 - rect.h / shown.y) / 2 : 0;
        whole = {drawn, cropU, 1 - cropU, cropV, 1 - cropV};
    }
    std::vector<ImageQuad> quads{whole};
    if (amount < 1) ClipQuadsForFill(quads, drawn, fillMethod, fillOrigin, amount);
    for (const ImageQuad& q : quads)
        mesh.AddQuad(q);
    return mesh;
}

} // namespace engine
