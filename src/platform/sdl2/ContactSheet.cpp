/*
 * Loads and converts every picture first, sizes a grid from the first one's shape, then fills it
 * cell by cell: frame, shrunk picture, label. Pictures and sheet are all brought to ARGB8888,
 * which the direct pixel access relies on. The PNG is written last, so a picture that cannot be
 * read fails the call before the output path is touched.
 */
#include "platform/sdl2/ContactSheet.h"

#include "platform/sdl2/SdlFonts.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface NewArgb(int w, int h) { return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)); }

// Rows are stepped by the pitch, in bytes, since they may be padded; `x` then counts whole 32-bit
// pixels, so other depths must be converted first.
Uint32& At(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch))[x];
}

// Each output pixel the mean of the source pixels it covers (weighted at the edges):
// a plain nearest or bilinear shrink by three or four loses thin lines and text.
void BoxShrink(SDL_Surface* src, SDL_Surface* dst, int dx, int dy, int dw, int dh) {
    // Source pixels per output pixel. A source 400 wide shrunk to 160 gives 2.5: output column 1
    // covers 2.5 to 5, so it takes source column 2 at weight 0.5 and columns 3 and 4 at weight 1.
    const double sx = double(src->w) / dw, sy = double(src->h) / dh;
    for (int y = 0; y < dh; ++y) {
        const double y0 = y * sy, y1 = (y + 1) * sy;
        for (int x = 0; x < dw; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx;
            double sum[3] = {0, 0, 0}, weight = 0;
            // The clamp to the source's height matters for the last row, where rounding in `y1`
            // could otherwise reach one row past the end.
            for (int v = int(y0); v < std::min(src->h, int(std::ceil(y1))); ++v) {
                const double wy = std::min(y1, v + 1.0) - std::max(y0, double(v));
                for (int u = int(x0); u < std::min(src->w, int(std::ceil(x1))); ++u) {
                    const double w = wy * (std::min(x1, u + 1.0) - std::max(x0, double(u)));
                    const Uint32 p = At(src, u, v);
                    sum[0] += w * double((p >> 16) & 0xFF);
                    sum[1] += w * double((p >> 8) & 0xFF);
                    sum[2] += w * double(p & 0xFF);
                    weight += w;
                }
            }
            if (weight <= 0) continue;
            const auto c = [&](int i) { return Uint32(std::lround(sum[i] / weight)) & 0xFF; };
            // Source alpha plays no part in the mean; the output is written opaque.
            At(dst, dx + x, dy + y) = 0xFF000000u | (c(0) << 16) | (c(1) << 8) | c(2);
        }
    }
}

} // namespace

bool WriteContactSheet(const std::vector<ContactSheetEntry>& entries, const std::string& outPath,
                       const std::string& assetsDir, const ContactSheetLayout& layout, PlatformLog& log,
                       std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (entries.empty()) return fail("no pictures for the contact sheet");
    SdlFonts fonts;
    if (!fonts.Open(assetsDir, log)) return fail("no font for the contact sheet's names");

    std::vector<Surface> shots;
    for (const auto& e : entries) {
        Surface loaded(IMG_Load(e.path.c_str()));
        if (!loaded) return fail("cannot read " + e.path + ": " + IMG_GetError());
        Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!argb) return fail("cannot convert " + e.path + ": " + SDL_GetError());
        shots.push_back(std::move(argb));
    }

    const int thumbW = std::max(16, layout.thumbWidth);
    // With the default width of 135, a first picture of 1080 x 1920 gives cells 240 high. The
    // minimum of 16 keeps a very flat picture from making a cell of no height.
    const int thumbH = std::max(16, int(std::lround(double(thumbW) * shots[0]->h / shots[0]->w)));
    const int labelH = int(std::lround(layout.labelSize * 1.6));
    const int gap = std::max(0, layout.gap);
    const int cellW = thumbW + gap, cellH = thumbH + labelH + gap;
    const int n = int(entries.size());
    int columns = layout.columns;
    // The sheet is square when columns * cellW equals rows * cellH, and rows is about n / columns,
    // hence the root. Twelve pictures in cells of 151 x 285 give sqrt(22.6), about 4.8, so 5
    // columns and 3 rows.
    if (columns <= 0) columns = std::max(1, int(std::lround(std::sqrt(double(n) * cellH / cellW))));
    columns = std::min(columns, n);
    const int rows = (n + columns - 1) / columns;

    // Each cell carries its gap on the right and below; the one extra gap makes the left and top
    // margins.
    Surface sheet = NewArgb(gap + columns * cellW, gap + rows * cellH);
    if (!sheet) return fail(std::string("cannot make the sheet: ") + SDL_GetError());
    SDL_FillRect(sheet.get(), nullptr, 0xFFF4F1F8u);

    for (int i = 0; i < n; ++i) {
        const int cx = gap + (i % columns) * cellW, cy = gap + (i / columns) * cellH;
        SDL_Surface* shot = shots[size_t(i)].get();
        // Fitted into the cell, its shape kept, centred.
        const double scale = std::min(double(thumbW) / shot->w, double(thumbH) / shot->h);
        // At least one pixel each way, so an extremely thin picture still shows and BoxShrink
        // never divides by zero.
        const int w = std::max(1, int(std::lround(shot->w * scale))), h = std::max(1, int(std::lround(shot->h * scale)));
        const SDL_Rect frame{cx - 1, cy - 1, thumbW + 2, thumbH + 2};
        SDL_FillRect(sheet.get(), &frame, 0xFFB8B0C8u);
        const SDL_Rect inside{cx, cy, thumbW, thumbH};
        // Covers all of the frame but a one-pixel rim, and stays visible as bars beside a picture
        // of another shape.
        SDL_FillRect(sheet.get(), &inside, 0xFF202020u);
        // BoxShrink writes the pixels directly, so the sheet is locked around it, and unlocked
        // again before the label's blit, which SDL does not allow on a locked surface.
        if (SDL_LockSurface(sheet.get()) != 0) return fail(SDL_GetError());
        BoxShrink(shot, sheet.get(), cx + (thumbW - w) / 2, cy + (thumbH - h) / 2, w, h);
        SDL_UnlockSurface(sheet.get());

        // A long name is set smaller until it fits its cell (down to a size still legible).
        Surface label;
        // The lower bound is the smaller of 9 and the wanted size, so a layout asking for 7 still
        // gets its one try. If even the last size is too wide, that rendering is kept and cut
        // below.
        for (int size = layout.labelSize; size >= std::min(layout.labelSize, 9); --size) {
            TTF_Font* font = fonts.Get(size, false);
            if (!font) break;
            label.reset(TTF_RenderUTF8_Blended(font, entries[size_t(i)].label.c_str(), SDL_Color{60, 40, 80, 255}));
            if (!label || label->w <= thumbW) break;
        }
        // Without a rendered name the picture stays on the sheet unlabelled; this is not a
        // failure.
        if (!label) continue;
        // A name wider than its cell is cut at the cell's edge rather than run into the next.
        SDL_Rect src{0, 0, std::min(label->w, thumbW), label->h};
        SDL_Rect dst{cx + (thumbW - src.w) / 2, cy + thumbH + (labelH - label->h) / 2, src.w, src.h};
        SDL_BlitSurface(label.get(), &src, sheet.get(), &dst);
    }
    if (IMG_SavePNG(sheet.get(), outPath.c_str()) != 0) return fail("cannot write " + outPath + ": " + IMG_GetError());
    return true;
}

} // namespace platform
