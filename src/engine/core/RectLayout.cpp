/*
 * Works out where canvases and anchored rectangles land on a screen of a given size. PlaceCanvas
 * makes the frame of a top-level canvas; PlaceInParent takes a parent's frame and returns the
 * child's, so a tree is placed from the root down. Each frame pairs a reference rectangle with the
 * current one, and the difference between the two is what moves or stretches children. No state is
 * kept between calls.
 */
#include "engine/core/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Axis {
    float shift = 0;
    float length = 0;
};

// One axis of PlaceInParent. `lo` and `hi` are the parent's insets on this axis.
Axis PlaceAxis(float refMin, float refLen, float min, float len, float lo, float hi, float aMin, float aMax,
               float size, float pivot) {
    // Point anchor, also taken when the min anchor lies above the max. With a reference of -960 to
    // 960, a current range of -1200 to 1200, anchor 1 and a top inset of 50, the point is 1200 -
    // 50 = 1150 against 960 before, so the shift is 190.
    if (aMin >= aMax) {
        float at = min + aMin * len;
        if (aMin >= 1)
            at -= hi;
        else if (aMin <= 0)
            at += lo;
        return {at - (refMin + aMin * refLen), size};
    }
    const float dMin = (min + aMin * len) - (refMin + aMin * refLen);
    const float dMax = (min + aMax * len) - (refMin + aMax * refLen);
    // With the same two ranges, anchors 0 and 1, size 1820 and pivot 0.5, dMin is -240 and dMax
    // 240, so the length is 2300 and the shift -240 + 0.5 * 480 = 0.
    const float length = std::max(0.f, size + dMax - dMin);
    // The min edge moves by dMin: position + shift - pivot * length = position - pivot * size + dMin.
    return {dMin + pivot * (length - size), length};
}

} // namespace

CanvasScale ScaleCanvas(const CanvasScaler& scaler, Vec2 pixels) {
    // Raising both sizes to at least 1 keeps the divisions and logarithms below finite.
    pixels = {std::max(1.f, pixels.x), std::max(1.f, pixels.y)};
    const Vec2 ref{std::max(1.f, scaler.referenceResolution.x), std::max(1.f, scaler.referenceResolution.y)};
    const float byWidth = pixels.x / ref.x, byHeight = pixels.y / ref.y;
    float scale = byHeight;
    switch (scaler.matchMode) {
    case ScreenMatchMode::Width: scale = byWidth; break;
    case ScreenMatchMode::Height: scale = byHeight; break;
    case ScreenMatchMode::Blend: {
        const float t = std::clamp(scaler.matchWidthOrHeight, 0.f, 1.f);
        // Ratios of 4 by width and 1 by height with t = 0.5 give 2, the geometric mean, not 2.5.
        scale = std::exp(std::log(byWidth) * (1 - t) + std::log(byHeight) * t);
        break;
    }
    }
    scale = std::min(scale, byWidth);
    return {scale, pixels / scale};
}

CanvasScale LayoutSpace(const ScreenMetrics& screen) { return ScaleCanvas(CanvasScaler{}, screen.pixels); }

RectFrame RectFrame::Fixed(Vec2 size, Vec2 pivot) {
    const Rect r{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return {r, r, 0, 0};
}

Placement PlaceInParent(const RectFrame& parent, const AnchorSpec& node) {
    const Rect& ref = parent.reference;
    const Rect& cur = parent.rect;
    const Axis x = PlaceAxis(ref.x, ref.w, cur.x, cur.w, 0, 0, node.anchorMin.x, node.anchorMax.x, node.size.x,
                             node.pivot.x);
    const Axis y = PlaceAxis(ref.y, ref.h, cur.y, cur.h, parent.safeBottom, parent.safeTop, node.anchorMin.y,
                             node.anchorMax.y, node.size.y, node.pivot.y);
    Placement out;
    out.shift = {x.shift, y.shift};
    // Built from the unstretched size, so children can measure how far this node's rectangle has
    // departed from it.
    out.frame.reference = {-node.pivot.x * node.size.x, -node.pivot.y * node.size.y, node.size.x, node.size.y};
    out.frame.rect = {-node.pivot.x * x.length, -node.pivot.y * y.length, x.length, y.length};

    if (parent.safeTop > 0 || parent.safeBottom > 0) {
        // The node's vertical extent in the parent's units (rotation ignored).
        const float sy = node.scale.y;
        const float originY = node.position.y + out.shift.y;
        float lo = originY + sy * out.frame.rect.y, hi = originY + sy * out.frame.rect.yMax();
        if (lo > hi) std::swap(lo, hi);
        // Turns an overlap in parent units into the node's own: 50 units at scale 0.5 become 100.
        // A scale near zero yields no inset instead of a huge one.
        const float k = std::fabs(sy) > 1e-6f ? 1 / std::fabs(sy) : 0;
        const float safeHi = cur.yMax() - parent.safeTop, safeLo = cur.y + parent.safeBottom;
        out.frame.safeTop = std::clamp((hi - safeHi) * k, 0.f, y.length);
        out.frame.safeBottom = std::clamp((safeLo - lo) * k, 0.f, y.length);
    }
    return out;
}

CanvasPlacement PlaceCanvas(const CanvasScaler& scaler, const ScreenMetrics& screen, Vec2 pivot) {
    const CanvasScale layout = LayoutSpace(screen);
    const CanvasScale own = ScaleCanvas(scaler, screen.pixels);
    CanvasPlacement out;
    out.toLayout = own.pixelsPerUnit / layout.pixelsPerUnit;
    const Vec2 ref = scaler.referenceResolution;
    out.frame.reference = {-pivot.x * ref.x, -pivot.y * ref.y, ref.x, ref.y};
    out.frame.rect = {-pivot.x * own.size.x, -pivot.y * own.size.y, own.size.x, own.size.y};
    // Insets are given in layout units; this canvas may count in others.
    const float k = layout.pixelsPerUnit / own.pixelsPerUnit;
    // On 1440 x 1920 pixels a Width canvas has 4/3 pixels per unit against 1 for layout space, so
    // k is 0.75 and an inset of 40 becomes 30. The clamp also turns negative insets into 0.
    out.frame.safeTop = std::clamp(screen.safeTop * k, 0.f, own.size.y);
    out.frame.safeBottom = std::clamp(screen.safeBottom * k, 0.f, own.size.y);
    return out;
}

} // namespace engine
