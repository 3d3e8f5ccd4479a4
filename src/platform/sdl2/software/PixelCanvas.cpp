/*
 * Converts surfaces to premultiplied pictures and draws rectangles, straight copies and turned
 * copies of them into a 32-bit canvas. The drawing methods first cut their target down to the
 * clip, then work row by row and leave the blending to OverFill and OverRun. Tinted or mapped
 * texels pass through a small stack buffer on the way, so the source picture is never changed.
 */
#include "platform/sdl2/software/PixelCanvas.h"
#include "platform/sdl2/software/PixelBlend.h"
#include "platform/sdl2/software/PixelSampler.h"

#include <algorithm>
#include <cmath>

namespace platform::software {

using namespace blend;

PixelImage PixelImage::FromSurface(SDL_Surface* surface) {
    PixelImage image;
    if (!surface) return image;
    // A surface already in ARGB8888 is read in place; another format goes through a temporary
    // copy, which is freed at the end. The caller's own surface is not freed here.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return image;
    image.w = argb->w;
    image.h = argb->h;
    image.pixels.resize(size_t(image.w) * size_t(image.h));
    const bool locked = SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) == 0;
    for (int y = 0; y < image.h; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped by it, while the
        // output is packed tightly.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            size_t(y) * size_t(argb->pitch));
        uint32_t* out = image.pixels.data() + size_t(y) * size_t(image.w);
        for (int x = 0; x < image.w; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            // ScaleAll scales the alpha as well (128 would become 64), so that byte is masked off
            // and the original alpha put back. Clear pixels become 0 whatever colour they held.
            out[x] = a == 255 ? p : a == 0 ? 0 : (a << 24) | (ScaleAll(p, a) & 0x00ffffffu);
        }
    }
    if (locked) SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);
    return image;
}

void PixelCanvas::Fill(const SDL_Rect& rect, SDL_Color color) const {
    SDL_Rect r;
    // The intersection is false when nothing overlaps, and r is the only area written below.
    if (!SDL_IntersectRect(&rect, &clip, &r) || color.a == 0) return;
    if (color.a == 255) {
        const uint32_t v = 0xff000000u | uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b;
        for (int y = r.y; y < r.y + r.h; ++y)
            std::fill_n(pixels + size_t(y) * size_t(stride) + r.x, r.w, v);
        return;
    }
    const uint32_t s = Premultiplied(color);
    for (int y = r.y; y < r.y + r.h; ++y)
        OverFill(pixels + size_t(y) * size_t(stride) + r.x, s, r.w);
}

void PixelCanvas::Copy(const PixelImage& image, const SDL_Rect& src, int x, int y, SDL_Color tint) const {
    // Only the target is clipped, so `src` must lie within the image.
    const SDL_Rect wanted{x, y, src.w, src.h};
    SDL_Rect r;
    if (!SDL_IntersectRect(&wanted, &clip, &r) || tint.a == 0) return;
    const TintFactors t(tint);
    for (int row = 0; row < r.h; ++row) {
        // Skips what the clip cut off: with x = -10 and a clip starting at 0, reading begins 10
        // texels into `src`.
        const uint32_t* s = image.pixels.data() + size_t(src.y + r.y - y + row) * size_t(image.w) +
                            (src.x + r.x - x);
        uint32_t* d = pixels + size_t(r.y + row) * size_t(stride) + r.x;
        if (t.white) {
            OverRun(d, s, r.w);
        } else {
            // Tinting works in place, so the texels are copied out in pieces of up to 256.
            uint32_t run[256];
            for (int i = 0; i < r.w; i += 256) {
                const int n = std::min(r.w - i, 256);
                std::copy_n(s + i, n, run);
                TintRun(run, n, t);
                OverRun(d + i, run, n);
            }
        }
    }
}

void PixelCanvas::Map(const PixelImage& image, const SDL_Rect& src, float originX, float originY, float exX,
                      float exY, float eyX, float eyY, SDL_Color tint) const {
    // The parallelogram's signed area, negative when mirrored. Near 0 it has no inside, and the
    // divisions below would blow up.
    const double det = double(exX) * eyY - double(exY) * eyX;
    if (std::fabs(det) < 1e-6 || tint.a == 0 || src.w <= 0 || src.h <= 0) return;
    const TintFactors t(tint);
    // Rows the parallelogram touches, within the clip.
    const float ys[4] = {originY, originY + exY, originY + eyY, originY + exY + eyY};
    const float xs[4] = {originX, originX + exX, originX + eyX, originX + exX + eyX};
    const int y0 = std::max(clip.y, int(std::floor(*std::min_element(ys, ys + 4))));
    const int y1 = std::min(clip.y + clip.h, int(std::ceil(*std::max_element(ys, ys + 4))));
    const int bx0 = std::max(clip.x, int(std::floor(*std::min_element(xs, xs + 4))));
    const int bx1 = std::min(clip.x + clip.w, int(std::ceil(*std::max_element(xs, xs + 4))));
    if (y0 >= y1 || bx0 >= bx1) return;
    // Texel coordinates at a pixel centre (cx, cy): u = src.w * s, v = src.h * t with
    // (s, t) the point's place along ex and ey; both are linear along a row.
    const double dudx = eyY / det * src.w, dvdx = -exY / det * src.h;
    // These four slopes are the inverse of the ex, ey matrix, scaled to texels. With ex = (20, 0),
    // ey = (0, 10) and a 40 x 10 `src`, det is 200, u moves 2 texels per pixel across and v moves
    // 1 per pixel down.
    const double dudy = -eyX / det * src.w, dvdy = exX / det * src.h;
    const double W = src.w, H = src.h;
    for (int y = y0; y < y1; ++y) {
        const double cy = y + 0.5 - originY;
        // At cx = 0 (relative to the origin): u = uRow, v = vRow.
        const double uRow = cy * dudy, vRow = cy * dvdy;
        // Centres with 0 <= u < W and 0 <= v < H, as an interval of cx.
        double lo = bx0 + 0.5 - originX, hi = bx1 - 0.5 - originX;
        // Narrows lo..hi to where start + slope * cx lies in [0, size). A slope of almost 0 means
        // the row is wholly in or out, and out is marked by making the interval empty. Starting at
        // 0 with slope 2 and size 40, cx runs from 0 to just under 20.
        auto limit = [&](double start, double slope, double size) {
            if (std::fabs(slope) < 1e-12) {
                if (start < 0 || start >= size) hi = lo - 1;
                return;
            }
            double a = (0 - start) / slope, b = (size - start) / slope;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a);
            // The tiny step back keeps the far edge out, so a centre exactly on it is not drawn.
            hi = std::min(hi, b - 1e-9);
        };
        limit(uRow, dudx, W);
        limit(vRow, dvdx, H);
        if (lo > hi) continue;
        // Column x has its centre at x + 0.5, so rounding inward keeps only columns whose centres
        // are inside the interval.
        const int x0 = std::max(bx0, int(std::ceil(lo + originX - 0.5)));
        const int x1 = std::min(bx1 - 1, int(std::floor(hi + originX - 0.5)));
        if (x0 > x1) continue;
        // Nearest texels: turned sprites are drawn at their raster's own size, where
        // bilinear samples would only soften them at several times the cost.
        const double cx = x0 + 0.5 - originX;
        // Fixed point lets the sampler step with integer adds. The start is computed afresh for
        // each row, so rounding in du and dv builds up only along one row, and SampleNearest
        // clamps a small overshoot.
        int64_t u = int64_t(std::floor((uRow + cx * dudx) * FixedOne));
        int64_t v = int64_t(std::floor((vRow + cx * dvdx) * FixedOne));
        const int64_t du = int64_t(std::llround(dudx * FixedOne)), dv = int64_t(std::llround(dvdx * FixedOne));
        uint32_t* d = pixels + size_t(y) * size_t(stride);
        uint32_t run[256];
        for (int x = x0; x <= x1;) {
            const int n = std::min(x1 - x + 1, 256);
            SampleNearest(image, src, u, v, du, dv, n, run);
            // Moves on by the n texels just sampled, so that the next piece continues without a
            // seam.
            u += du * n, v += dv * n;
            TintRun(run, n, t);
            OverRun(d + x, run, n);
            x += n;
        }
    }
}

} // namespace platform::software
