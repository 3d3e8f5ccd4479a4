#include "engine/render/NineSlice.h"

#include <algorithm>

namespace engine {

std::vector<ImageQuad> SlicedQuads(const Rect& rect, Border border, Vec2 spriteSize, bool fillCenter,
                                   float borderScale) {
    // The texture's slice lines come from the border as authored; a scaled or squeezed
    // border shows the whole corner art, smaller or larger.
    const Border authored = border;
    border = {border.left * borderScale, border.bottom * borderScale, border.right * borderScale,
              border.top * borderScale};
    // Borders never overlap: squeeze both sides of an axis by the same factor.
    const float bx = border.left + border.right, by = border.bottom + border.top;
    if (bx > rect.w && bx > 0) border.left *= rect.w / bx, border.right *= rect.w / bx;
    if (by > rect.h && by > 0) border.bottom *= rect.h / by, border.top *= rect.h / by;

    const float xs[4] = {rect.x, rect.x + border.left, rect.xMax() - border.right, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + border.bottom, rect.yMax() - border.top, rect.yMax()};
    float us[4], vs[4]; // v measured down from the top
    if (spriteSize.x > 0 && spriteSize.y > 0) {
        us[0] = 0, us[3] = 1;
        us[1] = std::min(1.f, authored.left / spriteSize.x);
        us[2] = std::max(us[1], 1 - authored.right / spriteSize.x);
        vs[0] = 1, vs[3] = 0;
        vs[2] = std::min(1.f, authored.top / spriteSize.y);
        vs[1] = std::max(vs[2], 1 - authored.bottom / spriteSize.y);
    } else {
        for (int i = 0; i < 4; ++i) {
            us[i] = rect.w > 0 ? (xs[i] - rect.x) / rect.w : 0;
            vs[i] = rect.h > 0 ? 1 - (ys[i] - rect.y) / rect.h : 0;
        }
    }

    std::vector<ImageQuad> quads;
    quads.reserve(9);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (!fillCenter && row == 1 && col == 1) continue;
            ImageQuad q;
            q.rect = {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            q.u0 = us[col], q.u1 = us[col + 1];
            q.v0 = vs[row + 1], q.v1 = vs[row];
            if (q.rect.w > 0 && q.rect.h > 0) quads.push_back(q);
        }
    return quads;
}

} // namespace engine
