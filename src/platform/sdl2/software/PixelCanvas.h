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

// A corner of a triangle: its place in output pixels, its texture coordinates (0..1 across
// the whole picture, v down) and its colour (straight alpha), multiplied with the texel.
struct MeshPoint {
    float x = 0, y = 0;
    float u = 0, v = 0;
    SDL_Color color{255, 255, 255, 255};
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
    // whose centre falls inside takes the nearest texel of `src`.
    void Map(const PixelImage& image, const SDL_Rect& src, float originX, float originY, float exX, float exY,
             float eyX, float eyY, SDL_Color tint) const;
    // The texels from (u0, v0) to (u1, v1) of `image` (texel units, at the rectangle's edges;
    // u1 < u0 or v1 < v0 mirrors) stretched over the upright output rectangle from (x0, y0)
    // to (x1, y1), sampled bilinearly (clamped at the picture's edges) and tinted. A pixel is
    // drawn when its centre is inside (left and top edges count, right and bottom do not),
    // as for Triangles.
    void Stretch(const PixelImage& image, float u0, float v0, float u1, float v1, float x0, float y0, float x1,
                 float y1, SDL_Color tint) const;
    // Triangles over `image` (null: plain colour), three indices each. A pixel is drawn
    // when its centre is inside; a centre on a side shared by two triangles goes to one
    // of them only (left and top sides count), so meshes blend each pixel once. Colours
    // are interpolated across a triangle, texels sampled bilinearly, clamped at the
    // picture's edges. Indices past the points are skipped. Pairs of triangles that make an
    // upright rectangle of one colour with upright texture coordinates (a quad of a sliced
    // image) are drawn as a Stretch or a Fill.
    void Triangles(const PixelImage* image, const MeshPoint* points, size_t pointCount, const uint16_t* indices,
                   size_t indexCount) const;
};

} // namespace platform::software
