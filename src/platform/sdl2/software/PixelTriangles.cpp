#include "platform/sdl2/software/PixelBlend.h"
#include "platform/sdl2/software/PixelCanvas.h"
#include "platform/sdl2/software/PixelSampler.h"

#include <algorithm>
#include <cmath>

namespace platform::software {

namespace {

using namespace blend;

// One side of a triangle, as the limit it puts on the pixel centres of a row.
struct Edge {
    bool horizontal = false;
    // Not horizontal: the centres of a row at y lie right of (left side, inclusive) or left
    // of (right side, exclusive) x = x0 + (y - y0) * slope. The end points are taken in one
    // fixed order, so two triangles sharing the side find the same x on every row and a
    // centre on it belongs to exactly one of them.
    bool left = false;
    double x0 = 0, y0 = 0, slope = 0;
    // Horizontal: rows with centres below (top side, inclusive) or above (exclusive) y0.
    bool top = false;
};

Edge MakeEdge(const MeshPoint& p, const MeshPoint& q, double area) {
    Edge e;
    const MeshPoint* a = &p;
    const MeshPoint* b = &q;
    if (b->y < a->y || (b->y == a->y && b->x < a->x)) std::swap(a, b);
    const double dy = double(q.y) - double(p.y), dx = double(q.x) - double(p.x);
    e.x0 = a->x, e.y0 = a->y;
    if (dy == 0) {
        e.horizontal = true;
        // Walking p to q, the inside is where (q - p) x (point - p) has the area's sign.
        e.top = dx * area > 0;
        return e;
    }
    e.slope = (double(b->x) - double(a->x)) / (double(b->y) - double(a->y));
    e.left = (dy > 0) != (area > 0);
    return e;
}

// An attribute's plane over the triangle: value = at0 + dx * (x - x0) + dy * (y - y0).
struct Plane {
    double at0 = 0, dx = 0, dy = 0;
    double At(double x, double y, double ox, double oy) const { return at0 + dx * (x - ox) + dy * (y - oy); }
};

struct Setup {
    double ox = 0, oy = 0, det = 0;
    double ax = 0, ay = 0, bx = 0, by = 0; // p1 - p0, p2 - p0
    Plane Of(double f0, double f1, double f2) const {
        const double d1 = f1 - f0, d2 = f2 - f0;
        return {f0, (d1 * by - d2 * ay) / det, (d2 * ax - d1 * bx) / det};
    }
};

// A texel position in 16.16, held within reach of any picture (a nearly flat triangle can
// have enormous gradients).
int64_t ToFixed(double texels) {
    if (std::isnan(texels)) return 0;
    return int64_t(std::clamp(texels, -1e9, 1e9) * double(FixedOne));
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

void Triangle(const PixelCanvas& canvas, const PixelImage* image, const MeshPoint& p0, const MeshPoint& p1,
              const MeshPoint& p2) {
    Setup s;
    s.ox = p0.x, s.oy = p0.y;
    s.ax = double(p1.x) - p0.x, s.ay = double(p1.y) - p0.y;
    s.bx = double(p2.x) - p0.x, s.by = double(p2.y) - p0.y;
    s.det = s.ax * s.by - s.ay * s.bx;
    if (std::fabs(s.det) < 1e-9 || !std::isfinite(s.det)) return;
    const SDL_Rect& clip = canvas.clip;
    const double minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    const double minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    // Rows and columns whose centres the bounds hold, within the clip.
    const int y0 = ClampedInt(std::ceil(minY - 0.5), clip.y, clip.y + clip.h);
    const int y1 = ClampedInt(std::floor(maxY - 0.5), clip.y - 1, clip.y + clip.h - 1);
    const int bx0 = ClampedInt(std::ceil(minX - 0.5), clip.x, clip.x + clip.w);
    const int bx1 = ClampedInt(std::floor(maxX - 0.5), clip.x - 1, clip.x + clip.w - 1);
    if (y0 > y1 || bx0 > bx1) return;

    const Edge edges[3] = {MakeEdge(p0, p1, s.det), MakeEdge(p1, p2, s.det), MakeEdge(p2, p0, s.det)};
    const bool uniform = SameColor(p0.color, p1.color) && SameColor(p1.color, p2.color);
    const TintFactors tint(p0.color);
    const uint32_t flat = Premultiplied(p0.color);
    if (uniform && p0.color.a == 0) return;

    // Texel positions with texel centres at whole numbers; colours straight, 0..255.
    Plane u, v, c[4];
    if (image) {
        u = s.Of(p0.u * image->w - 0.5, p1.u * image->w - 0.5, p2.u * image->w - 0.5);
        v = s.Of(p0.v * image->h - 0.5, p1.v * image->h - 0.5, p2.v * image->h - 0.5);
    }
    if (!uniform) {
        c[0] = s.Of(p0.color.r, p1.color.r, p2.color.r);
        c[1] = s.Of(p0.color.g, p1.color.g, p2.color.g);
        c[2] = s.Of(p0.color.b, p1.color.b, p2.color.b);
        c[3] = s.Of(p0.color.a, p1.color.a, p2.color.a);
    }
    const SDL_Rect whole{0, 0, image ? image->w : 0, image ? image->h : 0};
    uint32_t run[256];

    for (int y = y0; y <= y1; ++y) {
        const double cy = y + 0.5;
        int lo = bx0, hi = bx1;
        for (const Edge& e : edges) {
            if (e.horizontal) {
                if (e.top ? cy < e.y0 : cy >= e.y0) lo = hi + 1;
                continue;
            }
            const double xc = e.x0 + (cy - e.y0) * e.slope - 0.5;
            if (e.left)
                lo = std::max(lo, ClampedInt(std::ceil(xc), bx0, bx1 + 1));
            else
                hi = std::min(hi, ClampedInt(std::ceil(xc) - 1, bx0 - 1, bx1));
        }
        if (lo > hi) continue;
        uint32_t* d = canvas.pixels + size_t(y) * size_t(canvas.stride);
        for (int x = lo; x <= hi;) {
            const int n = std::min(hi - x + 1, 256);
            const double cx = x + 0.5;
            if (image) {
                SampleBilinear(*image, whole, ToFixed(u.At(cx, cy, s.ox, s.oy)), ToFixed(v.At(cx, cy, s.ox, s.oy)),
                               ToFixed(u.dx), ToFixed(v.dx), n, run);
                if (uniform) {
                    if (!tint.white)
                        for (int i = 0; i < n; ++i)
                            run[i] = tint.Apply(run[i]);
                    OverRun(d + x, run, n);
                    x += n;
                    continue;
                }
            } else if (uniform) {
                OverFill(d + x, flat, n);
                x += n;
                continue;
            }
            // Colours that change across the triangle: one tint a pixel.
            double ch[4], step[4];
            for (int k = 0; k < 4; ++k)
                ch[k] = c[k].At(cx, cy, s.ox, s.oy), step[k] = c[k].dx;
            for (int i = 0; i < n; ++i) {
                auto channel = [&](int k) { return Uint8(std::clamp(std::lround(ch[k] + step[k] * i), 0L, 255L)); };
                const SDL_Color here{channel(0), channel(1), channel(2), channel(3)};
                run[i] = image ? TintFactors(here).Apply(run[i]) : Premultiplied(here);
            }
            OverRun(d + x, run, n);
            x += n;
        }
    }
}

// Two triangles (six indices) that make an upright rectangle of one colour whose texture
// coordinates run along its sides: its corners, for a Stretch or a Fill. False otherwise.
struct UprightQuad {
    MeshPoint low, high; // the corners with the smallest and the largest x and y
};
bool AsUprightQuad(const MeshPoint* points, const uint16_t* six, UprightQuad& quad) {
    // The corners, each once; the two triangles must share a diagonal, not a side.
    uint16_t corner[4];
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        if (std::find(corner, corner + count, six[i]) != corner + count) continue;
        if (count == 4) return false;
        corner[count++] = six[i];
    }
    if (count != 4) return false;
    const MeshPoint& first = points[corner[0]];
    float xs[2] = {first.x, first.x}, ys[2] = {first.y, first.y};
    for (uint16_t c : corner) {
        const MeshPoint& p = points[c];
        if (!SameColor(p.color, first.color)) return false;
        xs[0] = std::min(xs[0], p.x), xs[1] = std::max(xs[1], p.x);
        ys[0] = std::min(ys[0], p.y), ys[1] = std::max(ys[1], p.y);
    }
    // Every corner on the rectangle's x and y, each combination once; u set by x, v by y.
    int seen = 0;
    const MeshPoint* at[2][2] = {};
    for (uint16_t c : corner) {
        const MeshPoint& p = points[c];
        const int i = p.x == xs[1], j = p.y == ys[1];
        if ((p.x != xs[0] && p.x != xs[1]) || (p.y != ys[0] && p.y != ys[1]) || at[i][j]) return false;
        at[i][j] = &p;
        seen |= 1 << (i * 2 + j);
    }
    if (seen != 15 || xs[0] == xs[1] || ys[0] == ys[1]) return false;
    if (at[0][0]->u != at[0][1]->u || at[1][0]->u != at[1][1]->u || at[0][0]->v != at[1][0]->v ||
        at[0][1]->v != at[1][1]->v)
        return false;
    // The shared pair of the two triangles joins opposite corners.
    int shared = 0;
    uint16_t pair[2] = {0, 0};
    for (int i = 0; i < 3; ++i)
        if (std::find(six + 3, six + 6, six[i]) != six + 6 && shared < 2) pair[shared++] = six[i];
    if (shared != 2) return false;
    const MeshPoint &a = points[pair[0]], &b = points[pair[1]];
    if (a.x == b.x || a.y == b.y) return false;
    quad.low = *at[0][0];
    quad.high = *at[1][1];
    return true;
}

} // namespace

void PixelCanvas::Triangles(const PixelImage* image, const MeshPoint* points, size_t pointCount,
                            const uint16_t* indices, size_t indexCount) const {
    if (image && (image->w <= 0 || image->h <= 0)) return;
    for (size_t i = 0; i + 2 < indexCount;) {
        bool valid = true;
        for (size_t k = i; k < std::min(i + 6, indexCount); ++k)
            valid = valid && indices[k] < pointCount;
        UprightQuad q;
        if (valid && i + 5 < indexCount && AsUprightQuad(points, indices + i, q)) {
            if (image)
                Stretch(*image, q.low.u * float(image->w), q.low.v * float(image->h), q.high.u * float(image->w),
                        q.high.v * float(image->h), q.low.x, q.low.y, q.high.x, q.high.y, q.low.color);
            else {
                const PixelSpan cols = CentresWithin(q.low.x, q.high.x, clip.x, clip.x + clip.w);
                const PixelSpan rows = CentresWithin(q.low.y, q.high.y, clip.y, clip.y + clip.h);
                Fill({cols.first, rows.first, cols.end - cols.first, rows.end - rows.first}, q.low.color);
            }
            i += 6;
            continue;
        }
        if (indices[i] < pointCount && indices[i + 1] < pointCount && indices[i + 2] < pointCount)
            Triangle(*this, image, points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
        i += 3;
    }
}

} // namespace platform::software
