#include "platform/sdl2/software/PixelSampler.h"

#include <algorithm>
#include <emmintrin.h>

namespace platform::software {

namespace {

inline uint32_t Bilerp(const uint32_t* row0, const uint32_t* row1, int x0, int x1, uint32_t fx, uint32_t fy) {
    const uint32_t top = fx ? LerpPixel(row0[x0], row0[x1], fx) : row0[x0];
    if (!fy) return top;
    const uint32_t bottom = fx ? LerpPixel(row1[x0], row1[x1], fx) : row1[x0];
    return LerpPixel(top, bottom, fy);
}

// The first step index in [0, n] from which position p + d * i is >= lo, and the first from
// which it is > hi; positions are linear, so the steps between are the ones in [lo, hi].
struct Range {
    int from, to;
};
Range StepsWithin(int64_t p, int64_t d, int64_t lo, int64_t hi, int n) {
    auto firstAtLeast = [&](int64_t bound) -> int { // first i with p + d * i >= bound (d > 0)
        if (p >= bound) return 0;
        const int64_t i = (bound - p + d - 1) / d;
        return int(std::min<int64_t>(i, n));
    };
    if (d == 0) return p >= lo && p <= hi ? Range{0, n} : Range{0, 0};
    if (d > 0) return {firstAtLeast(lo), firstAtLeast(hi + 1)};
    // Falling: mirror the positions.
    const Range r = StepsWithin(-p, -d, -hi, -lo, n);
    return r;
}

// The texels of `area`: its first, the picture's row length and the last column and row.
struct Texels {
    const uint32_t* base;
    size_t stride;
    int maxX, maxY;
    Texels(const PixelImage& image, const SDL_Rect& area)
        : base(image.pixels.data() + size_t(area.y) * size_t(image.w) + size_t(area.x)), stride(size_t(image.w)),
          maxX(area.w - 1), maxY(area.h - 1) {}
};

} // namespace

void SampleBilinear(const PixelImage& image, const SDL_Rect& area, int64_t u, int64_t v, int64_t du, int64_t dv,
                    int n, uint32_t* out) {
    if (n <= 0) return;
    const auto [base, stride, maxX, maxY] = Texels(image, area);
    // The steps whose four texels are all inside need no clamping: a middle piece of the
    // run, as positions are linear along it.
    Range in{0, 0};
    if (maxX > 0 && maxY > 0) {
        const int64_t hiX = int64_t(maxX) * FixedOne - 1, hiY = int64_t(maxY) * FixedOne - 1;
        const Range ru = StepsWithin(u, du, 0, hiX, n), rv = StepsWithin(v, dv, 0, hiY, n);
        in = {std::max(ru.from, rv.from), std::min(ru.to, rv.to)};
        if (in.from >= in.to) in = {0, 0};
    }
    auto clamped = [&](int i) {
        const int64_t pu = u + du * i, pv = v + dv * i;
        const int64_t x = pu >> 16, y = pv >> 16;
        const int x0 = int(std::clamp<int64_t>(x, 0, maxX)), x1 = int(std::clamp<int64_t>(x + 1, 0, maxX));
        const int y0 = int(std::clamp<int64_t>(y, 0, maxY)), y1 = int(std::clamp<int64_t>(y + 1, 0, maxY));
        out[i] = Bilerp(base + size_t(y0) * stride, base + size_t(y1) * stride, x0, x1, uint32_t(pu >> 8) & 0xff,
                        uint32_t(pv >> 8) & 0xff);
    };
    for (int i = 0; i < in.from; ++i)
        clamped(i);
    int64_t pu = u + du * in.from, pv = v + dv * in.from;
    for (int i = in.from; i < in.to; ++i, pu += du, pv += dv) {
        const uint32_t* row = base + size_t(pv >> 16) * stride;
        const int x = int(pu >> 16);
        out[i] = Bilerp(row, row + stride, x, x + 1, uint32_t(pu >> 8) & 0xff, uint32_t(pv >> 8) & 0xff);
    }
    for (int i = std::max(in.to, in.from); i < n; ++i)
        clamped(i);
}

void SampleNearest(const PixelImage& image, const SDL_Rect& area, int64_t u, int64_t v, int64_t du, int64_t dv,
                   int n, uint32_t* out) {
    if (n <= 0) return;
    const auto [base, stride, maxX, maxY] = Texels(image, area);
    const int64_t uEnd = u + du * (n - 1), vEnd = v + dv * (n - 1);
    const bool inside = std::min(u, uEnd) >= 0 && (std::max(u, uEnd) >> 16) <= maxX && std::min(v, vEnd) >= 0 &&
                        (std::max(v, vEnd) >> 16) <= maxY;
    if (inside) {
        for (int i = 0; i < n; ++i, u += du, v += dv)
            out[i] = base[size_t(v >> 16) * stride + size_t(u >> 16)];
        return;
    }
    // Rounding at the edges may step a hair outside.
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        const int tu = int(std::clamp<int64_t>(u >> 16, 0, maxX)), tv = int(std::clamp<int64_t>(v >> 16, 0, maxY));
        out[i] = base[size_t(tv) * stride + size_t(tu)];
    }
}

void LerpRows(const uint32_t* a, const uint32_t* b, uint32_t f, int n, uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i wb = _mm_set1_epi16(short(f)), wa = _mm_set1_epi16(short(256 - f));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        // Each sum is at most 255 * 256: no 16-bit lane overflows.
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pa, zero), wa),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(pb, zero), wb)),
                                          8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pa, zero), wa),
                                                        _mm_mullo_epi16(_mm_unpackhi_epi8(pb, zero), wb)),
                                          8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    for (; i < n; ++i)
        out[i] = LerpPixel(a[i], b[i], f);
}

void TintRun(uint32_t* run, int n, const blend::TintFactors& tint) {
    if (tint.white) return;
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    // Factors in the lanes of one pixel's channels (b, g, r, a), twice.
    const __m128i f = _mm_set_epi16(short(tint.a), short(tint.r), short(tint.g), short(tint.b), short(tint.a),
                                    short(tint.r), short(tint.g), short(tint.b));
    auto scale = [&](__m128i x) {
        x = _mm_mullo_epi16(x, f);
        // x / 255 truncated, as (x + (x >> 8) + 1) >> 8.
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), one), 8);
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(run + i),
                         _mm_packus_epi16(scale(_mm_unpacklo_epi8(p, zero)), scale(_mm_unpackhi_epi8(p, zero))));
    }
    for (; i < n; ++i)
        run[i] = tint.Apply(run[i]);
}

} // namespace platform::software
