// The draw-list executor on hand-made lists: the clear colour edge to edge, vertex colours
// with alpha, nested clips, sprites that are missing or broken, and text placement.
#include "SdlTestKit.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/NineSlice.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace platform::testing;
using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::Vec2;

namespace {

struct TempAssets {
    TempAssets() {
        dir = std::filesystem::temp_directory_path() /
              ("runway-art-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "art");
    }
    ~TempAssets() { std::filesystem::remove_all(dir); }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative, std::ios::binary) << text;
    }
    std::filesystem::path dir;
};

const char* kRedSquareSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><rect width='64' "
                            "height='64' fill='#ff0000'/></svg>";

} // namespace

TEST(DrawListRenderer, TheClearColourCoversAWideOutputEdgeToEdge) {
    Offscreen kit(300, 400); // wider than 9:16: layout space is wider, no bands
    DrawList list;
    list.clearColor = Color::Hex(0x336699);
    // Layout space is 1440 x 1920 here: a quad out to x = +-700 reaches the sides.
    list.commands.push_back(Quad({-700, -100, 1400, 200}, Color::Hex(0xffffff)));
    kit.Draw(list);
    EXPECT_EQ(kit.Pixel(0, 0), Rgb::Hex(0x336699));
    EXPECT_EQ(kit.Pixel(299, 399), Rgb::Hex(0x336699));
    EXPECT_EQ(kit.Pixel(150, 10), Rgb::Hex(0x336699));
    EXPECT_EQ(kit.Pixel(150, 200), Rgb::Hex(0xffffff));
    EXPECT_EQ(kit.Pixel(6, 200), Rgb::Hex(0xffffff));
    EXPECT_EQ(kit.Pixel(2, 200), Rgb::Hex(0x336699)); // x = -700 lands 4.2 pixels in
}

TEST(DrawListRenderer, BlendsVertexAlphaOnceAcrossTheQuadsDiagonal) {
    Offscreen kit(1080, 1920);
    DrawList list;
    list.clearColor = Color::Black();
    list.commands.push_back(Quad({-100, -100, 200, 200}, Color{1, 0, 0, 0.5f}));
    kit.Draw(list);
    // Half red over black everywhere, the shared edge of the two triangles included.
    for (Vec2 p : {Vec2{-50, 50}, Vec2{50, -50}, Vec2{0, 0}, Vec2{-60, -60}, Vec2{60, 60}})
        EXPECT_TRUE(kit.At(p).Near({128, 0, 0})) << p.x << "," << p.y << " " << kit.At(p);
    EXPECT_EQ(kit.At({0, 101}), (Rgb{0, 0, 0}));
}

TEST(DrawListRenderer, NestedClipsIntersectAndPopRestores) {
    Offscreen kit(1080, 1920);
    DrawList list;
    list.clearColor = Color::Black();
    list.commands.push_back(Clip({-300, -300, 400, 600})); // x -300..100
    list.commands.push_back(Clip({-100, -300, 400, 600})); // x -100..300, so -100..100 left
    list.commands.push_back(Quad({-500, -50, 1000, 100}, Color::Hex(0x00ff00)));
    list.commands.push_back(Unclip());
    list.commands.push_back(Quad({-500, 100, 1000, 100}, Color::Hex(0x0000ff))); // only the outer clip
    list.commands.push_back(Unclip());
    list.commands.push_back(Quad({-500, 300, 1000, 100}, Color::Hex(0xff0000))); // no clip
    // A clip that shares no area hides everything until it is popped.
    list.commands.push_back(Clip({-500, -900, 10, 10}));
    list.commands.push_back(Clip({400, -900, 10, 10}));
    list.commands.push_back(Quad({-540, -960, 1080, 300}, Color::Hex(0xffffff)));
    list.commands.push_back(Unclip());
    list.commands.push_back(Unclip());
    kit.Draw(list);

    EXPECT_EQ(kit.At({0, 0}), Rgb::Hex(0x00ff00));
    EXPECT_EQ(kit.At({-150, 0}), (Rgb{0, 0, 0}));
    EXPECT_EQ(kit.At({150, 0}), (Rgb{0, 0, 0}));
    EXPECT_EQ(kit.At({-250, 150}), Rgb::Hex(0x0000ff));
    EXPECT_EQ(kit.At({150, 150}), (Rgb{0, 0, 0}));
    EXPECT_EQ(kit.At({450, 350}), Rgb::Hex(0xff0000));
    EXPECT_EQ(kit.At({0, -800}), (Rgb{0, 0, 0}));
    EXPECT_EQ(kit.drawer->LastStats().clipped, 1);
}

TEST(DrawListRenderer, TexturedSpriteIsTintedByVertexColour) {
    TempAssets assets;
    assets.Write("art/test/red.svg", kRedSquareSvg);
    assets.Write(
        "art/test/white.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><rect width='64' height='64' "
        "fill='#ffffff'/></svg>");
    Offscreen kit(1080, 1920, assets.dir.string());
    DrawList list;
    list.clearColor = Color::Black();
    list.commands.push_back(Quad({-300, 0, 200, 200}, Color::White(), "test/red"));
    list.commands.push_back(Quad({100, 0, 200, 200}, Color{0, 1, 1, 1}, "test/white"));
    kit.Draw(list);
    EXPECT_EQ(kit.At({-200, 100}), Rgb::Hex(0xff0000));
    EXPECT_EQ(kit.At({200, 100}), Rgb::Hex(0x00ffff));
    EXPECT_TRUE(kit.captured.errors.empty());
}

// On the software renderer every kind of mesh the scenes make is drawn by our own loops,
// not handed to SDL: a radial fill, a sliced panel, a turned plain quad, colours per corner.
TEST(DrawListRenderer, SoftwareMeshesNeverFallBackToSdl) {
    TempAssets assets;
    assets.Write("art/test/red.svg", kRedSquareSvg);
    Offscreen kit(540, 960, assets.dir.string());
    DrawList list;
    list.clearColor = Color::Black();
    auto fromMesh = [](const engine::ImageMesh& mesh, const std::string& sprite, Color color) {
        engine::DrawCommand cmd;
        cmd.sprite = sprite;
        cmd.color = color;
        for (size_t i = 0; i < mesh.positions.size(); ++i)
            cmd.vertices.push_back({mesh.positions[i], color, mesh.uvs[i]});
        cmd.indices = mesh.indices;
        const engine::Rect b = cmd.Bounds();
        cmd.pixelSize = {b.w, b.h};
        return cmd;
    };
    engine::ImageMesh pie, panel;
    engine::AppendRadialFill(pie, {-400, 300, 300, 300}, 0.5f, 2, true); // the right half, from the top
    for (const engine::ImageQuad& q : engine::SlicedQuads({100, 300, 300, 200}, {16, 16, 16, 16}, {64, 64}, true, 1))
        panel.AddQuad(q);
    list.commands.push_back(fromMesh(pie, "test/red", Color::White()));
    list.commands.push_back(fromMesh(panel, "test/red", Color{1, 1, 1, 0.5f}));
    engine::DrawCommand turned = Quad({-300, -300, 200, 200}, Color::Hex(0x00ff00));
    for (auto& v : turned.vertices) v.pos = {v.pos.x * 0.8f - v.pos.y * 0.6f, v.pos.x * 0.6f + v.pos.y * 0.8f};
    list.commands.push_back(turned);
    engine::DrawCommand shaded = Quad({100, -400, 300, 200}, Color::White());
    shaded.vertices[0].color = shaded.vertices[3].color = Color::Hex(0x0000ff);
    list.commands.push_back(shaded);
    kit.Draw(list);
    EXPECT_EQ(kit.drawer->LastStats().drawnBySdl, 0);
    EXPECT_EQ(kit.drawer->LastStats().geometry, 4);
    EXPECT_EQ(kit.At({-200, 450}), Rgb::Hex(0xff0000)); // the pie's kept half
    EXPECT_EQ(kit.At({-300, 450}), Rgb::Hex(0x000000)); // its cut half
    EXPECT_TRUE(kit.At({250, 400}).Near({128, 0, 0}));  // the half-transparent panel
    EXPECT_EQ(kit.At(turned.Bounds().Center()), Rgb::Hex(0x00ff00));
    // Blue at the left corners, white at the right, in between across.
    const Rgb left = kit.At({110, -300}), middle = kit.At({250, -300}), right = kit.At({390, -300});
    EXPECT_TRUE(left.b > 240 && left.r < 20) << left;
    EXPECT_TRUE(right.r > 235 && right.b > 240) << right;
    EXPECT_TRUE(middle.r > 100 && middle.r < 160) << middle;
}

// The software frame is kept between frames and only the part that changed is drawn
// again: the pixels must be those of the new list drawn whole, old places erased included.
TEST(DrawListRenderer, ARedrawOfWhatChangedMakesTheSamePixelsAsAWholeFrame) {
    TempAssets assets;
    assets.Write("art/test/red.svg", kRedSquareSvg);
    Offscreen kept(270, 480, assets.dir.string()), fresh(270, 480, assets.dir.string());
    auto frame = [](float markerX, const std::string& label) {
        DrawList list;
        list.clearColor = Color::Hex(0x202840);
        list.commands.push_back(Quad({-400, -600, 800, 1200}, Color{1, 1, 1, 0.3f}, "test/red"));
        list.commands.push_back(Quad({markerX, 100, 120.5f, 120.5f}, Color{0, 1, 0, 0.7f}));
        list.commands.push_back(Quad({-100, -300, 200, 200}, Color::Hex(0x3060ff)));
        list.commands.push_back(Label({-300, 500, 600, 120}, label, 60));
        return list;
    };
    const struct {
        const char* what;
        DrawList list;
        bool whole;
    } steps[] = {
        {"first frame", frame(-300, "Level 1"), true},
        {"the same again", frame(-300, "Level 1"), false},
        {"the marker moved", frame(-113.3f, "Level 1"), false},
        {"the label changed", frame(-113.3f, "Level 2"), true},
    };
    for (const auto& step : steps) {
        kept.Draw(step.list);
        fresh.drawer = std::make_unique<platform::SdlDrawListRenderer>(fresh.target.Renderer(), assets.dir.string(),
                                                                       fresh.fonts, *fresh.measurer, fresh.log);
        fresh.drawer->Sprites().immediate = true;
        fresh.Draw(step.list);
        const SDL_Rect r = kept.drawer->LastStats().redrawn;
        EXPECT_EQ(r.w * r.h == 270 * 480, step.whole) << step.what;
        int differ = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 270; ++x)
                differ += !(kept.Pixel(x, y) == fresh.Pixel(x, y));
        EXPECT_EQ(differ, 0) << step.what;
    }
    // Moving the marker redrew about its old and new places, not the screen.
    kept.Draw(frame(200, "Level 2"));
    const SDL_Rect r = kept.drawer->LastStats().redrawn;
    EXPECT_GT(r.w * r.h, 0);
    EXPECT_LT(r.w * r.h, 270 * 480 / 4);
}

// A full-screen background covering a 3:4 screen shows the middle of its sprite: texture
// coordinates between texels. The picture must come out whole, its halves meeting where
// the sprite's middle lands, with no tear across the screen.
TEST(DrawListRenderer, ACroppedFullScreenSpriteDrawsWhole) {
    TempAssets assets;
    assets.Write("art/test/halves.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='160'><rect width='45' height='160' "
                 "fill='#ff0000'/><rect x='45' width='45' height='160' fill='#0000ff'/></svg>");
    Offscreen kit(768, 1024, assets.dir.string()); // layout space 1440 x 1920
    DrawList list;
    list.clearColor = Color::Black();
    engine::DrawCommand cmd = Quad({-720, -960, 1440, 1920}, Color::White(), "test/halves");
    // The covering size is 1440 x 2560: an eighth cut off at the top and at the bottom.
    for (auto& v : cmd.vertices) v.uv.y = 0.125f + v.uv.y * 0.75f;
    cmd.pixelSize = {1440, 2560};
    list.commands.push_back(cmd);
    kit.Draw(list);
    int wrong = 0;
    for (int y = 0; y < 1024; y += 7)
        for (int x = 0; x < 768; x += 3) {
            if (x > 380 && x < 388) continue; // the seam's own pixels blend
            wrong += !(kit.Pixel(x, y) == (x < 384 ? Rgb::Hex(0xff0000) : Rgb::Hex(0x0000ff)));
        }
    EXPECT_EQ(wrong, 0);
}

TEST(DrawListRenderer, MissingAndBrokenArtDrawNothingAndAreReportedOnce) {
    TempAssets assets;
    assets.Write("art/test/broken.svg", "this is not an SVG document");
    assets.Write("art/test/empty.svg", "");
    assets.Write("art/test/nothing.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg'></svg>"); // no size, no shapes
    Offscreen kit(1080, 1920, assets.dir.string());
    DrawList list;
    list.clearColor = Color::Black();
    list.commands.push_back(Quad({-300, 0, 200, 200}, Color::White(), "test/missing"));
    list.commands.push_back(Quad({0, 0, 200, 200}, Color::White(), "test/broken"));
    list.commands.push_back(Quad({300, 0, 200, 200}, Color::White(), "test/empty"));
    list.commands.push_back(Quad({300, 300, 200, 200}, Color::White(), "test/nothing"));
    list.commands.push_back(Quad({-100, -400, 200, 200}, Color::Hex(0x00ff00))); // still drawn after them
    kit.Draw(list);
    kit.Draw(list);
    EXPECT_EQ(kit.At({-200, 100}), (Rgb{0, 0, 0}));
    EXPECT_EQ(kit.At({100, 100}), (Rgb{0, 0, 0}));
    EXPECT_EQ(kit.At({0, -300}), Rgb::Hex(0x00ff00));
    EXPECT_EQ(kit.drawer->LastStats().missing, 4);
    ASSERT_EQ(kit.captured.errors.size(), 4u);
    EXPECT_TRUE(kit.captured.ErrorContains("test/missing.svg"));
    EXPECT_TRUE(kit.captured.ErrorContains("broken.svg"));
    EXPECT_TRUE(kit.captured.ErrorContains("empty.svg"));
    EXPECT_TRUE(kit.captured.ErrorContains("nothing.svg"));
}

TEST(DrawListRenderer, TextIsTintedAndTurnsWithItsBox) {
    Offscreen kit(1080, 1920);
    ASSERT_TRUE(kit.fontsOk);
    DrawList list;
    list.clearColor = Color::Black();
    auto label = Label({-400, 200, 800, 200}, "HHHHHHHH", 120);
    label.color = Color::Hex(0x00ff00);
    list.commands.push_back(label);
    // The same box turned a quarter: corners listed lower-left first, as the scene gives them.
    auto turned = Label({0, 0, 0, 0}, "HHHH", 80);
    turned.corners[0] = {-250, -700};
    turned.corners[1] = {-250, -300}; // "right" points up
    turned.corners[2] = {-350, -300};
    turned.corners[3] = {-350, -700};
    list.commands.push_back(turned);
    kit.Draw(list);
    // Green ink inside the first box only.
    EXPECT_GT(kit.InkIn({-400, 200, 800, 200}, {0, 0, 0}), 2000);
    int green = 0;
    for (int x = 140; x < 940; ++x)
        green += kit.Pixel(x, 960 - 300).g > 200 && kit.Pixel(x, 960 - 300).r < 50;
    EXPECT_GT(green, 100);
    // Turned text runs up the screen: tall and narrow ink.
    EXPECT_GT(kit.InkIn({-350, -700, 100, 400}, {0, 0, 0}), 1000);
    EXPECT_EQ(kit.InkIn({-250, -700, 300, 400}, {0, 0, 0}), 0);
}

TEST(DrawListRenderer, MirroredAndTurnedSpritesShowTheRightCorners) {
    TempAssets assets;
    // Quadrants: red top-left, blue top-right, green bottom-left, yellow bottom-right.
    assets.Write("art/test/quads.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                                       "<rect x='0' y='0' width='50' height='50' fill='#ff0000'/>"
                                       "<rect x='50' y='0' width='50' height='50' fill='#0000ff'/>"
                                       "<rect x='0' y='50' width='50' height='50' fill='#00ff00'/>"
                                       "<rect x='50' y='50' width='50' height='50' fill='#ffff00'/></svg>");
    Offscreen kit(1080, 1920, assets.dir.string());
    const Rgb red = Rgb::Hex(0xff0000), blue = Rgb::Hex(0x0000ff), green = Rgb::Hex(0x00ff00),
              yellow = Rgb::Hex(0xffff00);
    auto turned = [](engine::DrawCommand cmd, int quarterTurns) { // counter-clockwise about the centre
        const Vec2 c = (cmd.vertices[0].pos + cmd.vertices[2].pos) / 2;
        for (auto& v : cmd.vertices)
            for (int i = 0; i < quarterTurns; ++i) {
                const Vec2 d = v.pos - c;
                v.pos = c + Vec2{-d.y, d.x};
            }
        return cmd;
    };
    auto flipped = [](engine::DrawCommand cmd, bool x) {
        for (auto& v : cmd.vertices)
            (x ? v.uv.x : v.uv.y) = 1 - (x ? v.uv.x : v.uv.y);
        return cmd;
    };
    const struct {
        const char* what;
        engine::DrawCommand cmd;
        Rgb topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {"as drawn", Quad({-100, -100, 200, 200}, Color::White(), "test/quads"), red, blue, green, yellow},
        {"mirrored across", flipped(Quad({-100, -100, 200, 200}, Color::White(), "test/quads"), true), blue,
         red, yellow, green},
        {"mirrored upside down", flipped(Quad({-100, -100, 200, 200}, Color::White(), "test/quads"), false),
         green, yellow, red, blue},
        {"a quarter turn", turned(Quad({-100, -100, 200, 200}, Color::White(), "test/quads"), 1), blue,
         yellow, red, green},
        {"a half turn", turned(Quad({-100, -100, 200, 200}, Color::White(), "test/quads"), 2), yellow, green,
         blue, red},
    };
    for (const auto& c : cases) {
        DrawList list;
        list.clearColor = Color::Black();
        list.commands.push_back(c.cmd);
        kit.Draw(list);
        EXPECT_TRUE(kit.At({-50, 50}).Near(c.topLeft, 8)) << c.what << " top-left " << kit.At({-50, 50});
        EXPECT_TRUE(kit.At({50, 50}).Near(c.topRight, 8)) << c.what << " top-right " << kit.At({50, 50});
        EXPECT_TRUE(kit.At({-50, -50}).Near(c.bottomLeft, 8))
            << c.what << " bottom-left " << kit.At({-50, -50});
        EXPECT_TRUE(kit.At({50, -50}).Near(c.bottomRight, 8))
            << c.what << " bottom-right " << kit.At({50, -50});
    }
}
