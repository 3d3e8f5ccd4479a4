#include "engine/ui/Image.h"

#include "engine/render/NineSlice.h"

#include <algorithm>
#include <vector>

namespace engine {

ImageMesh Image::BuildMesh(const Rect& rect, Vec2 knownSpriteSize) const {
    ImageMesh mesh;
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0) return mesh;
    const Vec2 size = spriteSize.x > 0 && spriteSize.y > 0 ? spriteSize : knownSpriteSize;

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

    const Rect drawn = preserveAspect ? PreserveAspectRect(rect, size) : rect;
    if (amount < 1 && fillMethod == FillMethod::Radial360) {
        AppendRadialFill(mesh, drawn, amount, fillOrigin, fillClockwise);
        return mesh;
    }
    std::vector<ImageQuad> quads{{drawn, 0, 1, 0, 1}};
    if (amount < 1) ClipQuadsForFill(quads, drawn, fillMethod, fillOrigin, amount);
    for (const ImageQuad& q : quads)
        mesh.AddQuad(q);
    return mesh;
}

} // namespace engine
