#include "platform/sdl2/software/PixelBlend.h"
#include "platform/sdl2/software/PixelCanvas.h"
#include "platform/sdl2/software/PixelSampler.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform::software {

namespace {

// Where each pixel centre of a span samples along one axis: the first of the two texels and
// the weight of the second, held to the picture (edge texels beyond it).
struct Taps {
    std::vector<int> at;
    std::vector<uint8_t> weight;
    int lowest = 0, highest = 0; // texels read, the second of each pair included
    bool oneToOne = true;        // texel at[0] + i, weight 0, for every pixel i
};

Taps TapsFor(int first, int end, double edge, double texel0, double texelsPerPixel, int size) {
    Taps t;
    const int n = end - first;
    t.at.resize(size_t(n));
    t.weight.resize(size_t(n));
    t.lowest = size;
    for (int i = 0; i < n; ++i) {
        // Texel centres at whole numbers.
        const double p = texel0 + (first + i + 0.5 - edge) * texelsPerPixel - 0.5;
        const double fixed = std::floor(std::clamp(p, -1.0, double(size)) * 256);
        int at = int(fixed) >> 8, w = int(fixed) & 255;
        if (at < 0) at = 0, w = 0;
        if (at >= size - 1) at = size - 1, w = 0;
        t.at[size_t(i)] = at, t.weight[size_t(i)] = uint8_t(w);
        t.lowest = std::min(t.lowest, at);
        t.highest = std::max(t.highest, w ? at + 1 : at);
        t.oneToOne = t.oneToOne && w == 0 && at == t.at[0] + i;
    }
    return t;
}

} // namespace

void PixelCanvas::Stretch(const PixelImage& image, float u0, float v0, float u1, float v1, float x0, float y0,
                          float x1, float y1, SDL_Color tint) const {
    if (tint.a == 0 || image.w <= 0 || image.h <= 0) return;
    if (!std::isfinite(u0) || !std::isfinite(v0) || !std::isfinite(u1) || !std::isfinite(v1)) return;
    if (x1 < x0) std::swap(x0, x1), std::swap(u0, u1);
    if (y1 < y0) std::swap(y0, y1), std::swap(v0, v1);
    if (!(x1 > x0) || !(y1 > y0)) return; // empty, or not a number
    const PixelSpan cols = CentresWithin(x0, x1, clip.x, clip.x + clip.w);
    const PixelSpan rows = CentresWithin(y0, y1, clip.y, clip.y + clip.h);
    if (cols.first >= cols.end || rows.first >= rows.end) return;

    const Taps across = TapsFor(cols.first, cols.end, x0, u0, (double(u1) - u0) / (double(x1) - x0), image.w);
    const Taps down = TapsFor(rows.first, rows.end, y0, v0, (double(v1) - v0) / (double(y1) - y0), image.h);
    const blend::TintFactors t(tint);
    const int n = cols.end - cols.first, span = across.highest - across.lowest + 1;
    const size_t texels = size_t(image.w);
    const int rowCount = rows.end - rows.first;
    // A stretch of one colour (the middle of a panel, its flat sides) is a fill: worth
    // looking for while the texels read are fewer than the pixels drawn.
    if (size_t(span) * size_t(down.highest - down.lowest + 1) <= size_t(n) * size_t(rowCount)) {
        const uint32_t first = image.pixels[size_t(down.lowest) * texels + size_t(across.lowest)];
        bool flat = true;
        for (int y = down.lowest; y <= down.highest && flat; ++y) {
            const uint32_t* row = image.pixels.data() + size_t(y) * texels + across.lowest;
            flat = std::all_of(row, row + span, [first](uint32_t p) { return p == first; });
        }
        if (flat) {
            const uint32_t c = t.white ? first : t.Apply(first);
            for (int r = 0; r < rowCount; ++r)
                blend::OverFill(pixels + size_t(rows.first + r) * size_t(stride) + cols.first, c, n);
            return;
        }
    }
    std::vector<uint32_t> blended(static_cast<size_t>(span)), run(static_cast<size_t>(n));
    int made = -1; // the row of `run`: rows sampling the same texels with the same weight reuse it
    for (int r = 0; r < rowCount; ++r) {
        uint32_t* d = pixels + size_t(rows.first + r) * size_t(stride) + cols.first;
        if (made >= 0 && down.at[size_t(r)] == down.at[size_t(made)] &&
            down.weight[size_t(r)] == down.weight[size_t(made)]) {
            blend::OverRun(d, run.data(), n);
            continue;
        }
        // `row[at - from]` is texel `at` of the row sampled.
        const uint32_t* row = image.pixels.data() + size_t(down.at[size_t(r)]) * texels;
        int from = 0;
        if (const uint8_t f = down.weight[size_t(r)]) {
            // Between two texel rows: blend the part this rectangle reads once, then
            // sample across it.
            LerpRows(row + across.lowest, row + texels + across.lowest, f, span, blended.data());
            row = blended.data(), from = across.lowest;
        }
        if (across.oneToOne) {
            if (t.white) {
                blend::OverRun(d, row + (across.at[0] - from), n);
                continue;
            }
            std::copy_n(row + (across.at[0] - from), n, run.data());
        } else {
            for (int i = 0; i < n; ++i) {
                const int at = across.at[size_t(i)] - from;
                const uint32_t w = across.weight[size_t(i)];
                run[size_t(i)] = w ? LerpPixel(row[at], row[at + 1], w) : row[at];
            }
        }
        TintRun(run.data(), n, t);
        blend::OverRun(d, run.data(), n);
        made = r;
    }
}

} // namespace platform::software
