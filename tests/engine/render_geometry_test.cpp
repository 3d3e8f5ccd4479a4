// Image geometry: fills, 9-slice, preserve aspect; and the approximate text measurer.
#include "engine/render/DrawList.h"
#include "engine/render/NineSlice.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace engine;

constexpr Rect kRect{-100, -50, 200, 100}; // 200 x 100, centred on the origin

Rect BoundsOf(const ImageMesh& mesh) {
    DrawCommand cmd;
    for (Vec2 p : mesh.positions)
        cmd.vertices.push_back({p, {}, {}});
    return cmd.Bounds();
}

// Is the point inside one of the mesh's triangles?
bool Covers(const ImageMesh& mesh, Vec2 p) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        const auto side = [](Vec2 o, Vec2 u, Vec2 v) {
            return (u.x - o.x) * (v.y - o.y) - (v.x - o.x) * (u.y - o.y);
        };
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

// Components do not copy: a fresh (dormant) image each time.
std::unique_ptr<Image> FilledImage(FillMethod method, int origin, float amount, bool clockwise = true) {
    auto image = std::make_unique<Image>();
    image->fillMethod = method;
    image->fillOrigin = origin;
    image->fillAmount = amount;
    image->fillClockwise = clockwise;
    return image;
}

TEST(ImageFill, LinearFillsCoverTheirShareFromTheOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect bounds;
        float uMin, uMax, vMin, vMax;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, Image::OriginLeft, 0.5f, {-100, -50, 100, 100}, 0, 0.5f, 0, 1},
        {FillMethod::Horizontal, Image::OriginRight, 0.25f, {50, -50, 50, 100}, 0.75f, 1, 0, 1},
        {FillMethod::Vertical, Image::OriginBottom, 0.5f, {-100, -50, 200, 50}, 0, 1, 0.5f, 1}, // v runs down
        {FillMethod::Vertical, Image::OriginTop, 0.3f, {-100, 20, 200, 30}, 0, 1, 0, 0.3f},
    };
    for (const Case& tc : cases) {
        const ImageMesh mesh = FilledImage(tc.method, tc.origin, tc.amount)->BuildMesh(kRect);
        const Rect b = BoundsOf(mesh);
        EXPECT_NEAR(b.x, tc.bounds.x, 1e-3);
        EXPECT_NEAR(b.y, tc.bounds.y, 1e-3);
        EXPECT_NEAR(b.w, tc.bounds.w, 1e-3);
        EXPECT_NEAR(b.h, tc.bounds.h, 1e-3);
        EXPECT_NEAR(mesh.Area(), kRect.w * kRect.h * tc.amount, 1e-2);
        float u0 = 9, u1 = -9, v0 = 9, v1 = -9;
        for (Vec2 uv : mesh.uvs)
            u0 = std::min(u0, uv.x), u1 = std::max(u1, uv.x), v0 = std::min(v0, uv.y),
            v1 = std::max(v1, uv.y);
        EXPECT_NEAR(u0, tc.uMin, 1e-4);
        EXPECT_NEAR(u1, tc.uMax, 1e-4);
        EXPECT_NEAR(v0, tc.vMin, 1e-4);
        EXPECT_NEAR(v1, tc.vMax, 1e-4);
    }
    EXPECT_TRUE(FilledImage(FillMethod::Horizontal, 0, 0)->BuildMesh(kRect).Empty());
    EXPECT_NEAR(FilledImage(FillMethod::Horizontal, 0, 1.5f)->BuildMesh(kRect).Area(), 20000, 1e-2);
}

TEST(ImageFill, RadialFillSweepsFromItsOriginInItsDirection) {
    // A quarter from each origin covers the quadrant next to it in the turning direction;
    // points are probed inside the rectangle at a quarter of its size off the centre.
    struct Case {
        int origin;
        bool clockwise;
        Vec2 covered, notCovered;
    };
    const Case cases[] = {
        {Image::Origin360Bottom, true, {-50, -25}, {50, -25}}, // bottom, then towards the left
        {Image::Origin360Bottom, false, {50, -25}, {-50, -25}},
        {Image::Origin360Right, true, {50, -25}, {50, 25}},   // right, then down
        {Image::Origin360Top, true, {50, 25}, {-50, 25}},     // top, then right
        {Image::Origin360Left, false, {-50, -25}, {-50, 25}}, // left, then down
    };
    for (const Case& tc : cases) {
        const ImageMesh mesh =
            FilledImage(FillMethod::Radial360, tc.origin, 0.25f, tc.clockwise)->BuildMesh(kRect);
        EXPECT_NEAR(mesh.Area(), 5000, 1e-1) << tc.origin << tc.clockwise;
        EXPECT_TRUE(Covers(mesh, tc.covered)) << tc.origin << tc.clockwise;
        EXPECT_FALSE(Covers(mesh, tc.notCovered)) << tc.origin << tc.clockwise;
        // Texture coordinates follow the positions over the rectangle (v down).
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            EXPECT_NEAR(mesh.uvs[i].x, (mesh.positions[i].x - kRect.x) / kRect.w, 1e-5);
            EXPECT_NEAR(mesh.uvs[i].y, 1 - (mesh.positions[i].y - kRect.y) / kRect.h, 1e-5);
        }
    }
    // Other amounts cover their share of the area, corners included.
    for (float amount : {0.1f, 0.3f, 0.5f, 0.625f, 0.9f, 1.f}) {
        const ImageMesh mesh =
            FilledImage(FillMethod::Radial360, Image::Origin360Top, amount)->BuildMesh(kRect);
        // Along a rectangle's edge the swept area is not linear in the angle, except at
        // the corners and edge middles (every eighth).
        if (std::fmod(amount * 8, 1.f) < 1e-4f) {
            EXPECT_NEAR(mesh.Area(), 20000 * amount, 1e-1) << amount;
        }
        EXPECT_GT(mesh.Area(), 0);
    }
    const ImageMesh half = FilledImage(FillMethod::Radial360, Image::Origin360Top, 0.5f)->BuildMesh(kRect);
    EXPECT_TRUE(Covers(half, {90, -45})); // the bottom-right corner is inside the first half
    EXPECT_FALSE(Covers(half, {-90, 45}));
}

TEST(NineSlice, CornersKeepTheirSizeAndTexture) {
    // A 300 x 120 panel of a 60 x 60 sprite with a 20-unit border (10 at the top).
    const Border border{20, 20, 20, 10};
    const auto quads = SlicedQuads({0, 0, 300, 120}, border, {60, 60});
    ASSERT_EQ(quads.size(), 9u);
    const float xs[4] = {0, 20, 280, 300}, ys[4] = {0, 20, 110, 120};
    const float us[4] = {0, 1 / 3.f, 2 / 3.f, 1}, vs[4] = {1, 2 / 3.f, 1 / 6.f, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const ImageQuad& q = quads[size_t(row * 3 + col)];
            EXPECT_FLOAT_EQ(q.rect.x, xs[col]);
            EXPECT_FLOAT_EQ(q.rect.xMax(), xs[col + 1]);
            EXPECT_FLOAT_EQ(q.rect.y, ys[row]);
            EXPECT_FLOAT_EQ(q.rect.yMax(), ys[row + 1]);
            EXPECT_NEAR(q.u0, us[col], 1e-6);
            EXPECT_NEAR(q.u1, us[col + 1], 1e-6);
            EXPECT_NEAR(q.v1, vs[row], 1e-6); // bottom edge
            EXPECT_NEAR(q.v0, vs[row + 1], 1e-6);
        }
    // Narrower than two borders: both shrink in proportion, the texture's corners stay whole.
    const auto squeezed = SlicedQuads({0, 0, 30, 120}, border, {60, 60});
    ASSERT_EQ(squeezed.size(), 6u); // no middle column left
    EXPECT_FLOAT_EQ(squeezed[0].rect.w, 15);
    EXPECT_NEAR(squeezed[0].u1, 1 / 3.f, 1e-6);
    EXPECT_NEAR(squeezed[1].u0, 2 / 3.f, 1e-6);
    // Drawn at half scale: the corners take half the room and still show the whole
    // corner of the texture.
    const auto half = SlicedQuads({0, 0, 300, 120}, border, {60, 60}, true, 0.5f);
    EXPECT_FLOAT_EQ(half[0].rect.w, 10);
    EXPECT_FLOAT_EQ(half[0].rect.h, 10);
    EXPECT_NEAR(half[0].u1, 1 / 3.f, 1e-6);
    EXPECT_NEAR(half[8].v0, 0, 1e-6);
    EXPECT_NEAR(half[8].v1, 1 / 6.f, 1e-6);
    EXPECT_FLOAT_EQ(half[8].rect.y, 115);
    // No middle piece for a frame.
    EXPECT_EQ(SlicedQuads({0, 0, 300, 120}, border, {60, 60}, false).size(), 8u);
}

TEST(NineSlice, SlicedImageFillsCutThroughThePieces) {
    Image image;
    image.type = ImageType::Sliced;
    image.border = {20, 20, 20, 20};
    image.spriteSize = {60, 60};
    image.fillAmount = 0.5f;
    const ImageMesh mesh = image.BuildMesh(kRect);
    EXPECT_NEAR(mesh.Area(), 10000, 1e-2);
    EXPECT_NEAR(BoundsOf(mesh).xMax(), 0, 1e-4);
    // The cut runs through the middle column: u at the cut is the middle of that column.
    float maxU = 0;
    for (Vec2 uv : mesh.uvs)
        maxU = std::max(maxU, uv.x);
    EXPECT_NEAR(maxU, 0.5f, 1e-5);
}

TEST(ImageShape, PreserveAspectFitsAndCentres) {
    Image image;
    image.preserveAspect = true;
    image.spriteSize = {50, 100}; // tall icon in a wide box
    Rect b = BoundsOf(image.BuildMesh(kRect));
    EXPECT_FLOAT_EQ(b.w, 50);
    EXPECT_FLOAT_EQ(b.h, 100);
    EXPECT_FLOAT_EQ(b.Center().x, 0);
    image.spriteSize = {};
    b = BoundsOf(image.BuildMesh(kRect, {400, 100})); // size from the backend's lookup
    EXPECT_FLOAT_EQ(b.w, 200);
    EXPECT_FLOAT_EQ(b.h, 50);
    EXPECT_FLOAT_EQ(b.Center().y, 0);
    EXPECT_EQ(BoundsOf(image.BuildMesh(kRect)), kRect); // unknown size: the whole rect
}

TEST(ApproximateTextMeasurer, WidthsLinesAndWrapping) {
    ApproximateTextMeasurer m;
    struct Case {
        const char* text;
        float wrapWidth;
        float chars; // widest line, in glyphs
        int lines;
    };
    const float g = 100 * ApproximateTextMeasurer::GlyphWidthEm; // at size 100
    const Case cases[] = {
        {"", 0, 0, 0},
        {"hello", 0, 5, 1},
        {"hello world", 0, 11, 1},
        {"hello world", 8 * g, 5, 2},
        {"hello world", 11 * g, 11, 1},
        {"a b c d", 3 * g, 3, 2},
        {"abcdefghij", 4 * g, 4, 3}, // a word longer than the line breaks inside
        {"one\ntwo three", 0, 9, 2},
        {"\xC3\xA9t\xC3\xA9", 0, 3, 1}, // code points, not bytes
    };
    for (const Case& tc : cases) {
        const Vec2 size = m.Measure(tc.text, 100, tc.wrapWidth, false);
        EXPECT_NEAR(size.x, tc.chars * g, 1e-3) << tc.text;
        EXPECT_NEAR(size.y, tc.lines * 120.f, 1e-3) << tc.text;
    }
    EXPECT_GT(m.Measure("bold", 100, 0, true).x, m.Measure("bold", 100, 0, false).x);
}

} // namespace
