#pragma once
#include "platform/sdl2/software/PixelBlend.h"
#include "platform/sdl2/software/PixelCanvas.h"

#include <cmath>
#include <cstdint>

namespace platform::software {

// Texel positions in 16.16 fixed point.
constexpr int64_t FixedOne = 65536;

// A position already rounded by the caller, held to [lo, hi] before it becomes an int (art
// can sit far outside the screen; NaN goes to lo).
inline int ClampedInt(double v, int lo, int hi) {
    return v >= hi ? hi : v > lo ? int(v) : lo;
}

// The pixel columns (or rows) whose centres lie in [from, to): first and one past the last,
// held to [lo, hi].
struct PixelSpan {
    int first, end;
};
inline PixelSpan CentresWithin(double from, double to, int lo, int hi) {
    return {ClampedInt(std::ceil(from - 0.5), lo, hi), ClampedInt(std::ceil(to - 0.5), lo, hi)};
}

// `n` bilinear samples of `area` of `image` (premultiplied, so edges against transparent
// texels blend without dark fringes), starting at (u, v) and stepping by (du, dv). Texel i
// has its centre at i here (a pixel-centre position p in texel units is p - 0.5).
// Positions outside the area take its edge texels.
void SampleBilinear(const PixelImage& image, const SDL_Rect& area, int64_t u, int64_t v, int64_t du, int64_t dv,
                    int n, uint32_t* out);

// `n` nearest texels of `area`; here texel i covers [i, i + 1). Positions outside the area
// take its edge texels.
void SampleNearest(const PixelImage& image, const SDL_Rect& area, int64_t u, int64_t v, int64_t du, int64_t dv,
                   int n, uint32_t* out);

// p * (256 - f) + q * f, / 256, per channel (f in 0..255: the weight of q).
inline uint32_t LerpPixel(uint32_t p, uint32_t q, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((p & 0x00ff00ffu) * g + (q & 0x00ff00ffu) * f) >> 8) & 0x00ff00ffu;
    const uint32_t ag = ((p >> 8 & 0x00ff00ffu) * g + (q >> 8 & 0x00ff00ffu) * f) & 0xff00ff00u;
    return rb | ag;
}

// out = a * (256 - f) / 256 + b * f / 256 per channel, `n` pixels (f in 0..255).
void LerpRows(const uint32_t* a, const uint32_t* b, uint32_t f, int n, uint32_t* out);

// Every pixel of the run times the tint (see blend::TintFactors).
void TintRun(uint32_t* run, int n, const blend::TintFactors& tint);

} // namespace platform::software
