/*
 * Cuts image geometry down to the part a fill amount keeps, and fits a rectangle to a sprite's
 * proportions. Linear fills trim a list of quads in place, texture coordinates included, while a
 * radial fill appends a triangle fan straight to a mesh. The linear clipper leaves the quads
 * untouched for Radial360, so that method has to go to the pie builder instead. Nothing is
 * remembered between calls.
 */
#include "engine/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ClipQuadsForFill(std::vector<ImageQuad>& quads, const Rect& full, FillMethod method, int origin,
                      float amount) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (method == FillMethod::Radial360 || amount >= 1) return;
    const bool horizontal = method == FillMethod::Horizontal;
    // The kept interval along the fill axis.
    float lo, hi;
    // With full.x = 0, full.w = 100 and amount 0.3, origin 1 keeps 70..100; other origins keep
    // 0..30.
    if (horizontal) {
        lo = origin == 1 ? full.xMax() - full.w * amount : full.x;
        hi = origin == 1 ? full.xMax() : full.x + full.w * amount;
    } else {
        lo = origin == 1 ? full.yMax() - full.h * amount : full.y;
        hi = origin == 1 ? full.yMax() : full.y + full.h * amount;
    }
    std::vector<ImageQuad> kept;
    kept.reserve(quads.size());
    for (const ImageQuad& q : quads) {
        const float q0 = horizontal ? q.rect.x : q.rect.y;
        const float qs = horizontal ? q.rect.w : q.rect.h;
        const float a = std::max(lo, q0), b = std::min(hi, q0 + qs);
        // At amount 0, lo equals hi and every piece is dropped. Past this line qs is above 0,
        // which the divisions below need.
        if (b <= a || qs <= 0) continue;
        ImageQuad c = q;
        // Fractions of the piece at which the cut starts and ends. A piece over 60..100 with 0..70
        // kept gives ta = 0 and tb = 0.25, so only the first quarter of its texture span stays.
        const float ta = (a - q0) / qs, tb = (b - q0) / qs;
        if (horizontal) {
            c.rect.x = a, c.rect.w = b - a;
            c.u0 = q.u0 + (q.u1 - q.u0) * ta;
            c.u1 = q.u0 + (q.u1 - q.u0) * tb;
        } else {
            c.rect.y = a, c.rect.h = b - a;
            // v1 belongs to the bottom edge, v0 to the top edge.
            c.v1 = q.v1 + (q.v0 - q.v1) * ta;
            c.v0 = q.v1 + (q.v0 - q.v1) * tb;
        }
        kept.push_back(c);
    }
    quads = std::move(kept);
}

namespace {

constexpr float Pi = 3.14159265358979f;

// Where the ray from the centre of the unit square at `degrees` leaves it.
Vec2 SquareEdgePoint(float degrees) {
    const float rad = degrees * Pi / 180;
    const float dx = std::cos(rad), dy = std::sin(rad);
    // Stretches the direction until its larger component is 0.5, the distance from the centre to
    // an edge. At 0 degrees this gives (1, 0.5), at 45 degrees the corner (1, 1). Sine and cosine
    // are never both 0, so the divisor isn't either.
    const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

} // namespace

void AppendRadialFill(ImageMesh& mesh, const Rect& rect, float amount, int origin, bool clockwise) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0 || rect.w <= 0 || rect.h <= 0) return;
    if (amount >= 1) {
        mesh.AddQuad({rect, 0, 1, 0, 1});
        return;
    }
    static constexpr float originDegrees[4] = {-90, 0, 90, 180};
    const float start = originDegrees[std::clamp(origin, 0, 3)];
    const float dir = clockwise ? -1.f : 1.f;
    const float sweep = amount * 360;

    // The outline the fan runs through, in unit-square coordinates: the start point, the
    // corners passed on the way (at 45 + 90k degrees), the end point.
    std::vector<Vec2> outline{SquareEdgePoint(start)};
    struct Passed {
        float along;
        Vec2 corner;
    };
    std::vector<Passed> corners;
    static constexpr Vec2 cornerPoints[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}}; // 45, 135, 225, 315
    for (int k = 0; k < 4; ++k) {
        // Degrees from the start to this corner in the turning direction. fmod keeps the sign of
        // its first operand, so 720 is added to keep that positive. From the bottom (-90)
        // clockwise, the corner at 225 gives -315 + 720 = 405, which wraps to 45.
        const float along = std::fmod((45 + 90 * k - start) * dir + 720, 360.f);
        // A corner exactly at the end of the sweep is skipped, because the end point lands on it:
        // amount 0.125 sweeps 45 degrees and stops there.
        if (along < sweep) corners.push_back({along, cornerPoints[k]});
    }
    // The loop visits corners counter-clockwise from 45 degrees whatever the start, but the fan
    // needs them in the order the sweep meets them.
    std::sort(corners.begin(), corners.end(),
              [](const Passed& a, const Passed& b) { return a.along < b.along; });
    for (const Passed& p : corners)
        outline.push_back(p.corner);
    outline.push_back(SquareEdgePoint(start + dir * sweep));

    const auto toRect = [&](Vec2 n) { return Vec2{rect.x + n.x * rect.w, rect.y + n.y * rect.h}; };
    const auto centre = uint16_t(mesh.positions.size());
    mesh.positions.push_back(toRect({0.5f, 0.5f}));
    mesh.uvs.push_back({0.5f, 0.5f});
    for (Vec2 n : outline) {
        mesh.positions.push_back(toRect(n));
        mesh.uvs.push_back({n.x, 1 - n.y});
    }
    // Neighbouring outline points share a triangle with the centre. A quarter pie has a start, one
    // corner and an end, so two triangles.
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const auto a = uint16_t(centre + 1 + i);
        // Keep every triangle counter-clockwise on screen.
        if (clockwise)
            mesh.indices.insert(mesh.indices.end(), {centre, uint16_t(a + 1), a});
        else
            mesh.indices.insert(mesh.indices.end(), {centre, a, uint16_t(a + 1)});
    }
}

Rect PreserveAspectRect(const Rect& rect, Vec2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    Rect r = rect;
    // A 200 x 100 rectangle with a square sprite has aspect 2 against 1, so the width shrinks to
    // 100 and x moves in by 50.
    if (rect.w / rect.h > spriteAspect) {
        r.w = rect.h * spriteAspect;
        r.x = rect.x + (rect.w - r.w) / 2;
    } else {
        r.h = rect.w / spriteAspect;
        r.y = rect.y + (rect.h - r.h) / 2;
    }
    return r;
}

} // namespace engine
