#pragma once
#include <SDL.h>
#include <cstdint>
#include <vector>

namespace platform::software {

// The software renderer's own drawing loops: SDL's software blits cost several times a
// plain memory fill per pixel, and turned copies go through a whole rotated surface. These
// write straight into a 32-bit ARGB picture with integer source-over blending, the same
// arithmetic SDL's blending blits use (dst = src * a + dst * (255 - a), / 255 truncated),
// so opaque pixels come out identical and blended ones within one step.

// A picture of art, premultiplied ARGB (each colour channel already times alpha / 255).
struct PixelImage {
    std::vector<uint32_t> pixels; // w * h, rows top to bottom
    int w = 0, h = 0;
    size_t Bytes() const { return pixels.size() * sizeof(uint32_t); }
    // From a surface of any format (straight alpha, as SDL_image and SDL_ttf give them).
    static PixelImage FromSurface(SDL_Surface* surface);
};

// The picture drawn into: ARGB8888, `stride` pixels a row; nothing is written outside `clip`.
struct PixelCanvas {
    uint32_t* pixels = nullptr;
    int stride = 0;
    SDL_Rect clip{0, 0, 0, 0};

    // A rectangle of one colour (straight alpha); an opaque one is a plain fill.
    void Fill(const SDL_Rect& rect, SDL_Color color) const;
    // `src` of `image` with its top-left texel at output pixel (x, y), one texel a pixel,
    // tinted by `tint` (channels and alpha multiplied in).
    void Copy(const PixelImage& image, const SDL_Rect& src, int x, int y, SDL_Color tint) const;
    // `src` of `image` mapped onto the parallelogram from output point `origin` along `ex`
    // (the texture's u axis) and `ey` (its v axis): turned, mirrored or scaled. Each pixel
    // whose centre falls inside takes the nearest texel.
    void Map(const PixelImage& image, const SDL_Rect& src, float originX, float originY, float exX, float exY,
             float eyX, float eyY, SDL_Color tint) const;
};

} // namespace platform::software
