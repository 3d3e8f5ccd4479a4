// Our own triangle loops against SDL's software triangles on the same shapes: the same
// pixels within a small tolerance (ours sample bilinearly, SDL takes the nearest texel),
// edges and clipping included; and meshes whose triangles share sides blend every pixel
// exactly once.
#include "engine/render/FillGeometry.h"
#include "engine/render/ImageMesh.h"
#include "engine/render/NineSlice.h"
#include "platform/sdl2/software/PixelBlend.h"
#include "platform/sdl2/software/PixelCanvas.h"

#include <SDL.h>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

using platform::software::MeshPoint;
using platform::software::PixelCanvas;
using platform::software::PixelImage;
namespace blend = platform::software::blend;

namespace {

constexpr int W = 160, H = 120;
constexpr uint32_t Background = 0xff204060;

// A smooth picture with a transparent band, so that nearest and bilinear samples agree to
// within a step or two away from the band's edges.
SDL_Surface* SmoothArt() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const uint32_t a = y < 24 ? 255 : 255 - (y - 24) * 16;
            px[y * (s->pitch / 4) + x] = a << 24 | uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8 | 160u;
        }
    return s;
}

struct Shape {
    const char* what;
    std::vector<MeshPoint> points;
    std::vector<int> indices;
    bool textured = false;
    SDL_Rect clip{0, 0, W, H};
};

MeshPoint P(float x, float y, float u = 0, float v = 0, SDL_Color c = {255, 255, 255, 255}) {
    return {x, y, u, v, c};
}

// Both renderings of one shape, side by side.
struct Pair {
    std::vector<uint32_t> sdl, ours;
};

Pair DrawBoth(const Shape& shape, SDL_Surface* art) {
    Pair out;
    out.sdl.assign(W * H, Background);
    out.ours.assign(W * H, Background);

    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormatFrom(out.sdl.data(), W, H, 32, W * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture = shape.textured ? SDL_CreateTextureFromSurface(renderer, art) : nullptr;
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer, &shape.clip);
    std::vector<SDL_Vertex> vertices;
    for (const MeshPoint& p : shape.points)
        vertices.push_back({{p.x, p.y}, p.color, {p.u, p.v}});
    SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), shape.indices.data(),
                       int(shape.indices.size()));
    SDL_RenderFlush(renderer);
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);

    const PixelImage image = PixelImage::FromSurface(art);
    PixelCanvas canvas;
    canvas.pixels = out.ours.data();
    canvas.stride = W;
    canvas.clip = shape.clip;
    std::vector<uint16_t> indices(shape.indices.begin(), shape.indices.end());
    canvas.Triangles(shape.textured ? &image : nullptr, shape.points.data(), shape.points.size(), indices.data(),
                     indices.size());
    return out;
}

// The largest difference of the colour channels (SDL keeps the destination's alpha by
// its own rounding; the frame is opaque on screen).
int ColourDifference(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
    return most;
}

std::vector<Shape> Shapes() {
    const SDL_Color red{255, 0, 0, 255}, halfBlue{0, 0, 255, 128}, green{0, 255, 0, 255};
    std::vector<Shape> shapes;
    shapes.push_back({"opaque triangle", {P(10, 10), P(150, 30), P(40, 110)}, {0, 1, 2}});
    shapes.back().points[0].color = shapes.back().points[1].color = shapes.back().points[2].color = red;
    shapes.push_back({"clockwise triangle", {P(40, 110), P(150, 30), P(10, 10)}, {0, 1, 2}});
    shapes.back().points[0].color = shapes.back().points[1].color = shapes.back().points[2].color = green;
    shapes.push_back({"half-transparent quad, two triangles",
                      {P(20.3f, 15.7f, 0, 0, halfBlue), P(140.6f, 25.2f, 0, 0, halfBlue),
                       P(130.1f, 100.9f, 0, 0, halfBlue), P(15.8f, 90.4f, 0, 0, halfBlue)},
                      {0, 1, 2, 0, 2, 3}});
    shapes.push_back({"colours across a triangle",
                      {P(5, 5, 0, 0, red), P(155, 60, 0, 0, halfBlue), P(5, 115, 0, 0, green)},
                      {0, 1, 2}});
    shapes.push_back({"textured quad turned by 30 degrees", {}, {0, 1, 2, 0, 2, 3}, true});
    {
        const float c = std::cos(0.5236f), s = std::sin(0.5236f), cx = 80, cy = 60, r = 45;
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& k : corners)
            shapes.back().points.push_back(P(cx + r * (k[0] * c - k[1] * s), cy + r * (k[0] * s + k[1] * c),
                                             (k[0] + 1) / 2, (k[1] + 1) / 2));
    }
    shapes.push_back({"textured and tinted, reaching past every edge",
                      {P(-40, -30, 0, 0, {255, 200, 100, 200}), P(220, 20, 1, 0, {255, 200, 100, 200}),
                       P(60, 190, 0.5f, 1, {255, 200, 100, 200})},
                      {0, 1, 2},
                      true});
    shapes.push_back({"clipped to a rectangle",
                      {P(0, 0, 0, 0, red), P(160, 0, 1, 0, red), P(160, 120, 1, 1, red), P(0, 120, 0, 1, red)},
                      {0, 1, 2, 0, 2, 3},
                      true,
                      {37, 21, 61, 53}});
    {
        // A radial fill as the game builds it: a fan from the centre through the corners.
        engine::ImageMesh mesh;
        engine::AppendRadialFill(mesh, {20, 10, 100, 100}, 0.62f, 2, true);
        Shape fan{"radial fill, a fan of triangles", {}, {}, true};
        for (size_t i = 0; i < mesh.positions.size(); ++i)
            fan.points.push_back(P(mesh.positions[i].x, mesh.positions[i].y, mesh.uvs[i].x, mesh.uvs[i].y,
                                   {255, 255, 255, 180}));
        fan.indices.assign(mesh.indices.begin(), mesh.indices.end());
        shapes.push_back(fan);
    }
    {
        // A sliced panel three times its art's size: corners texel for pixel, sides and
        // middle stretched (upright quads, drawn as stretches).
        engine::ImageMesh mesh;
        for (const engine::ImageQuad& q : engine::SlicedQuads({10.4f, 8.6f, 96, 96}, {8, 8, 8, 8}, {32, 32}, true, 1))
            mesh.AddQuad(q);
        Shape panel{"sliced panel", {}, {}, true};
        for (size_t i = 0; i < mesh.positions.size(); ++i)
            panel.points.push_back(P(mesh.positions[i].x, mesh.positions[i].y, mesh.uvs[i].x, 1 - mesh.uvs[i].y));
        panel.indices.assign(mesh.indices.begin(), mesh.indices.end());
        shapes.push_back(panel);
    }
    return shapes;
}

class SoftwareTriangles : public ::testing::Test {
protected:
    void SetUp() override { art = SmoothArt(); }
    void TearDown() override { SDL_FreeSurface(art); }
    SDL_Surface* art = nullptr;
};

} // namespace

TEST_F(SoftwareTriangles, MatchSdlsTrianglesOnATableOfShapes) {
    for (const Shape& shape : Shapes()) {
        const Pair pair = DrawBoth(shape, art);
        auto at = [&](const std::vector<uint32_t>& p, int x, int y) { return p[size_t(y * W + x)]; };
        // Edge pixels: where either side's coverage changes within one pixel. Elsewhere the
        // colours must agree; along edges, SDL and we may round a pixel in or out.
        auto edge = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = std::clamp(x + dx, 0, W - 1), ny = std::clamp(y + dy, 0, H - 1);
                    for (const auto* p : {&pair.sdl, &pair.ours})
                        if ((at(*p, nx, ny) == Background) != (at(*p, x, y) == Background)) return true;
                }
            return false;
        };
        // A pixel one side covers and the other not must lie on SDL's edge: SDL holds corners
        // to half a pixel, so its edges may sit up to a pixel from ours, never further.
        auto onSdlEdge = [&](int x, int y) {
            bool in = false, out = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    const bool covered = nx >= 0 && ny >= 0 && nx < W && ny < H && at(pair.sdl, nx, ny) != Background;
                    in = in || covered, out = out || !covered;
                }
            return in && out;
        };
        int covered = 0, coverageDiffers = 0, offEdge = 0, inner = 0, innerOff = 0, worst = 0, outsideClip = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint32_t a = at(pair.sdl, x, y), b = at(pair.ours, x, y);
                covered += a != Background;
                if ((a == Background) != (b == Background)) ++coverageDiffers, offEdge += !onSdlEdge(x, y);
                const SDL_Rect& c = shape.clip;
                outsideClip += b != Background && (x < c.x || y < c.y || x >= c.x + c.w || y >= c.y + c.h);
                if (edge(x, y)) continue;
                ++inner;
                const int d = ColourDifference(a, b);
                worst = std::max(worst, d);
                innerOff += d > 12;
            }
        SCOPED_TRACE(shape.what);
        EXPECT_GT(covered, 200);
        EXPECT_EQ(outsideClip, 0);
        EXPECT_EQ(innerOff, 0) << "worst difference " << worst << " of " << inner << " pixels";
        EXPECT_EQ(offEdge, 0) << coverageDiffers << " pixels covered by one side only";
    }
}

// Sides shared by neighbouring triangles or quads, at fractional places: every pixel of the
// mesh is blended exactly once (no darker seam, no gap).
// Corners far off the screen, texture coordinates that are not numbers, flat and
// degenerate triangles: drawn within the canvas or not at all, never outside it.
TEST_F(SoftwareTriangles, WildCornersStayInsideTheCanvas) {
    const PixelImage image = PixelImage::FromSurface(art);
    const float nan = std::nanf("");
    const std::vector<MeshPoint> points = {
        P(-1e30f, -1e30f, 0, 0), P(1e30f, 5, 1, 0), P(40, 1e30f, 0, 1),    // huge
        P(10, 10, nan, 0), P(100, 20, 1, nan), P(50, 90, 0, 1),            // not numbers
        P(10, 10), P(50, 50), P(90, 90),                                    // on one line
        P(20, 30, 0, 0), P(20, 30, 1, 0), P(120, 100, 1, 1), P(20, 100, 0, 1), // a corner twice
    };
    const std::vector<uint16_t> indices = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 9, 11, 12, 0, 1, 99};
    std::vector<uint32_t> pixels((W + 2) * (H + 2), 0x12345678u);
    // The canvas is the inside of a picture one pixel larger all round: the frame must stay.
    PixelCanvas canvas{pixels.data() + W + 3, W + 2, {0, 0, W, H}};
    for (const PixelImage* picture : {&image, static_cast<const PixelImage*>(nullptr)})
        canvas.Triangles(picture, points.data(), points.size(), indices.data(), indices.size());
    int frameChanged = 0;
    for (int y = 0; y < H + 2; ++y)
        for (int x = 0; x < W + 2; ++x)
            if (x == 0 || y == 0 || x == W + 1 || y == H + 1) frameChanged += pixels[size_t(y * (W + 2) + x)] != 0x12345678u;
    EXPECT_EQ(frameChanged, 0);
}

TEST_F(SoftwareTriangles, MeshesBlendEachPixelOnce) {
    const SDL_Color half{255, 255, 255, 128};
    std::vector<MeshPoint> grid, fan;
    std::vector<uint16_t> gridIndices, fanIndices;
    // Nine upright quads of a sliced panel at fractional edges.
    const float xs[4] = {10.3f, 31.7f, 90.5f, 140.2f}, ys[4] = {7.6f, 20.1f, 70.5f, 101.9f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const auto base = uint16_t(grid.size());
            grid.insert(grid.end(), {P(xs[col], ys[row], 0, 0, half), P(xs[col + 1], ys[row], 0, 0, half),
                                     P(xs[col + 1], ys[row + 1], 0, 0, half), P(xs[col], ys[row + 1], 0, 0, half)});
            gridIndices.insert(gridIndices.end(), {base, uint16_t(base + 1), uint16_t(base + 2), base,
                                                   uint16_t(base + 2), uint16_t(base + 3)});
        }
    // A disc of 40 thin triangles round a centre off the pixel grid.
    fan.push_back(P(80.37f, 60.61f, 0, 0, half));
    for (int i = 0; i <= 40; ++i) {
        const float a = float(i) / 40 * 6.2831853f;
        fan.push_back(P(80.37f + 55 * std::cos(a), 60.61f + 55 * std::sin(a), 0, 0, half));
        if (i > 0) fanIndices.insert(fanIndices.end(), {0, uint16_t(i), uint16_t(i + 1)});
    }
    const uint32_t once = 0xff000000u | blend::Over(blend::Premultiplied(half), Background);
    for (const auto& [what, points, indices] :
         {std::tuple{"sliced grid", &grid, &gridIndices}, std::tuple{"fan", &fan, &fanIndices}}) {
        std::vector<uint32_t> pixels(W * H, Background);
        PixelCanvas canvas{pixels.data(), W, {0, 0, W, H}};
        canvas.Triangles(nullptr, points->data(), points->size(), indices->data(), indices->size());
        int drawn = 0, wrong = 0;
        for (uint32_t p : pixels)
            drawn += p != Background, wrong += p != Background && p != once;
        EXPECT_GT(drawn, 5000) << what;
        EXPECT_EQ(wrong, 0) << what;
    }
    // Inside the grid's outline nothing is left out.
    std::vector<uint32_t> pixels(W * H, Background);
    PixelCanvas{pixels.data(), W, {0, 0, W, H}}.Triangles(nullptr, grid.data(), grid.size(), gridIndices.data(),
                                                         gridIndices.size());
    for (int y = 8; y <= 101; ++y)
        for (int x = 10; x <= 139; ++x)
            ASSERT_EQ(pixels[size_t(y * W + x)], once) << x << "," << y;
    EXPECT_EQ(pixels[size_t(7 * W + 50)], Background);   // centre above the top edge
    EXPECT_EQ(pixels[size_t(102 * W + 50)], Background); // centre below the bottom edge
}
