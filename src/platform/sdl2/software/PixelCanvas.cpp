#include "platform/sdl2/software/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <emmintrin.h>

namespace platform::software {

namespace {

// x / 255 (truncated) for two channels packed at bits 0..15 and 16..31, each a product of
// two 8-bit values.
inline uint32_t Div255Pair(uint32_t x) {
    return ((x + ((x >> 8) & 0x00ff00ffu) + 0x00010001u) >> 8) & 0x00ff00ffu;
}

// Every channel (alpha included) times f / 255.
inline uint32_t ScaleAll(uint32_t p, uint32_t f) {
    return Div255Pair((p & 0x00ff00ffu) * f) | (Div255Pair(((p >> 8) & 0x00ff00ffu) * f) << 8);
}

// Premultiplied source over destination.
inline uint32_t Over(uint32_t s, uint32_t d) {
    return s + ScaleAll(d, 255 - (s >> 24));
}

inline uint32_t Mul255(uint32_t a, uint32_t b) {
    return a * b / 255;
}

// A tint folded into per-channel factors for premultiplied texels: colour channels times
// tint colour times tint alpha, alpha times tint alpha.
struct TintFactors {
    uint32_t r, g, b, a;
    bool white;
    explicit TintFactors(SDL_Color t)
        : r(Mul255(t.r, t.a)), g(Mul255(t.g, t.a)), b(Mul255(t.b, t.a)), a(t.a),
          white(t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255) {}
    uint32_t Apply(uint32_t p) const {
        return Mul255(p >> 24, a) << 24 | Mul255(p >> 16 & 0xff, r) << 16 | Mul255(p >> 8 & 0xff, g) << 8 |
               Mul255(p & 0xff, b);
    }
};

inline void Put(uint32_t& d, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 255)
        d = s;
    else if (a != 0)
        d = Over(s, d);
}

// A run of premultiplied texels over the destination, four at a time: fully opaque
// groups are stored, fully clear ones skipped, the rest blended in 16-bit lanes.
void OverRun(uint32_t* d, const uint32_t* s, int n) {
    const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(int(0xff000000u));
    const __m128i ff = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, alphaMask), alphaMask));
        if (opaque == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, alphaMask), zero)) == 0xffff) continue;
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        // 255 - alpha in all four 16-bit lanes of each pixel.
        __m128i a = _mm_srli_epi32(src, 24);
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        const __m128i aLo = _mm_sub_epi16(ff, _mm_unpacklo_epi32(a, a));
        const __m128i aHi = _mm_sub_epi16(ff, _mm_unpackhi_epi32(a, a));
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), aLo);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), aHi);
        // x / 255 truncated, as (x + (x >> 8) + 1) >> 8.
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), one), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), one), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_add_epi8(src, _mm_packus_epi16(lo, hi)));
    }
    for (; i < n; ++i)
        Put(d[i], s[i]);
}

} // namespace

PixelImage PixelImage::FromSurface(SDL_Surface* surface) {
    PixelImage image;
    if (!surface) return image;
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return image;
    image.w = argb->w;
    image.h = argb->h;
    image.pixels.resize(size_t(image.w) * size_t(image.h));
    const bool locked = SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) == 0;
    for (int y = 0; y < image.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            size_t(y) * size_t(argb->pitch));
        uint32_t* out = image.pixels.data() + size_t(y) * size_t(image.w);
        for (int x = 0; x < image.w; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            out[x] = a == 255 ? p : a == 0 ? 0 : (a << 24) | (ScaleAll(p, a) & 0x00ffffffu);
        }
    }
    if (locked) SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);
    return image;
}

void PixelCanvas::Fill(const SDL_Rect& rect, SDL_Color color) const {
    SDL_Rect r;
    if (!SDL_IntersectRect(&rect, &clip, &r) || color.a == 0) return;
    if (color.a == 255) {
        const uint32_t v = 0xff000000u | uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b;
        for (int y = r.y; y < r.y + r.h; ++y)
            std::fill_n(pixels + size_t(y) * size_t(stride) + r.x, r.w, v);
        return;
    }
    const uint32_t s = uint32_t(color.a) << 24 | Mul255(color.r, color.a) << 16 | Mul255(color.g, color.a) << 8 |
                       Mul255(color.b, color.a);
    for (int y = r.y; y < r.y + r.h; ++y) {
        uint32_t* d = pixels + size_t(y) * size_t(stride) + r.x;
        for (int x = 0; x < r.w; ++x)
            d[x] = Over(s, d[x]);
    }
}

void PixelCanvas::Copy(const PixelImage& image, const SDL_Rect& src, int x, int y, SDL_Color tint) const {
    const SDL_Rect wanted{x, y, src.w, src.h};
    SDL_Rect r;
    if (!SDL_IntersectRect(&wanted, &clip, &r) || tint.a == 0) return;
    const TintFactors t(tint);
    for (int row = 0; row < r.h; ++row) {
        const uint32_t* s = image.pixels.data() + size_t(src.y + r.y - y + row) * size_t(image.w) +
                            (src.x + r.x - x);
        uint32_t* d = pixels + size_t(r.y + row) * size_t(stride) + r.x;
        if (t.white) {
            OverRun(d, s, r.w);
        } else {
            uint32_t run[256];
            for (int i = 0; i < r.w; i += 256) {
                const int n = std::min(r.w - i, 256);
                for (int k = 0; k < n; ++k)
                    run[k] = t.Apply(s[i + k]);
                OverRun(d + i, run, n);
            }
        }
    }
}

void PixelCanvas::Map(const PixelImage& image, const SDL_Rect& src, float originX, float originY, float exX,
                      float exY, float eyX, float eyY, SDL_Color tint) const {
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
    const double dudy = -eyX / det * src.w, dvdy = exX / det * src.h;
    const double W = src.w, H = src.h;
    constexpr double One = 65536.0;
    for (int y = y0; y < y1; ++y) {
        const double cy = y + 0.5 - originY;
        // At cx = 0 (relative to the origin): u = uRow, v = vRow.
        const double uRow = cy * dudy, vRow = cy * dvdy;
        // Centres with 0 <= u < W and 0 <= v < H, as an interval of cx.
        double lo = bx0 + 0.5 - originX, hi = bx1 - 0.5 - originX;
        auto limit = [&](double start, double slope, double size) {
            if (std::fabs(slope) < 1e-12) {
                if (start < 0 || start >= size) hi = lo - 1;
                return;
            }
            double a = (0 - start) / slope, b = (size - start) / slope;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a);
            hi = std::min(hi, b - 1e-9);
        };
        limit(uRow, dudx, W);
        limit(vRow, dvdx, H);
        if (lo > hi) continue;
        const int x0 = std::max(bx0, int(std::ceil(lo + originX - 0.5)));
        const int x1 = std::min(bx1 - 1, int(std::floor(hi + originX - 0.5)));
        if (x0 > x1) continue;
        const double cx = x0 + 0.5 - originX;
        int64_t u = int64_t(std::floor((uRow + cx * dudx) * One)), v = int64_t(std::floor((vRow + cx * dvdx) * One));
        const int64_t du = int64_t(std::llround(dudx * One)), dv = int64_t(std::llround(dvdx * One));
        uint32_t* d = pixels + size_t(y) * size_t(stride);
        const int maxU = src.w - 1, maxV = src.h - 1;
        const uint32_t* base = image.pixels.data() + size_t(src.y) * size_t(image.w) + size_t(src.x);
        // Gather the row's texels in pieces, then blend each piece as a straight run.
        uint32_t run[256];
        for (int x = x0; x <= x1;) {
            const int n = std::min(x1 - x + 1, 256);
            // Texel positions are linear along the run: when both ends are inside the piece
            // every one is. Rounding at the edges may step a hair outside: then clamp.
            const int64_t uEnd = u + du * (n - 1), vEnd = v + dv * (n - 1);
            const bool inside = std::min(u, uEnd) >= 0 && std::max(u, uEnd) >> 16 <= maxU &&
                                std::min(v, vEnd) >= 0 && std::max(v, vEnd) >> 16 <= maxV;
            if (inside) {
                for (int i = 0; i < n; ++i, u += du, v += dv)
                    run[i] = base[size_t(v >> 16) * size_t(image.w) + size_t(u >> 16)];
            } else {
                for (int i = 0; i < n; ++i, u += du, v += dv) {
                    const int tu = std::clamp(int(u >> 16), 0, maxU), tv = std::clamp(int(v >> 16), 0, maxV);
                    run[i] = base[size_t(tv) * size_t(image.w) + size_t(tu)];
                }
            }
            if (!t.white)
                for (int i = 0; i < n; ++i)
                    run[i] = t.Apply(run[i]);
            OverRun(d + x, run, n);
            x += n;
        }
    }
}

} // namespace platform::software
