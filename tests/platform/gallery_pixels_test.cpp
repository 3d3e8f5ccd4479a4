// The widget gallery drawn by the software renderer at the reference size (one pixel a
// layout unit), checked at known places for known colours. Not golden images: each
// check names the behaviour it stands for.
#include "SdlTestKit.h"
#include "app/lib/gallery/GalleryScene.h"

#include <gtest/gtest.h>

using namespace platform::testing;
using engine::Vec2;
namespace g = runway::gallery;

namespace {

class GalleryPixels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        kit = new Offscreen(1080, 1920);
        engine = new engine::Engine();
        runway::RegisterGalleryScene(*engine);
        engine->SetTextMeasurer(kit->measurer.get());
        engine->Scenes().LoadScene(g::SceneName);
        engine->Tick(0);
        kit->DrawScene(*engine);
        kit->SaveIfAsked("gallery.png");
    }
    static void TearDownTestSuite() {
        engine->SetTextMeasurer(nullptr);
        delete engine;
        delete kit;
    }
    static Offscreen* kit;
    static engine::Engine* engine;
};
Offscreen* GalleryPixels::kit = nullptr;
engine::Engine* GalleryPixels::engine = nullptr;

TEST_F(GalleryPixels, DrawsWithoutComplaint) {
    ASSERT_TRUE(kit->fontsOk);
    EXPECT_TRUE(kit->captured.errors.empty()) << kit->captured.errors.front();
    EXPECT_EQ(kit->drawer->LastStats().missing, 0);
}

TEST_F(GalleryPixels, PlainColoursAndAlpha) {
    EXPECT_EQ(kit->At(g::RedSwatch), Rgb::Hex(0xff0000));
    EXPECT_EQ(kit->At(g::GreenSwatch), Rgb::Hex(0x00ff00));
    EXPECT_EQ(kit->At(g::BlueSwatch), Rgb::Hex(0x0000ff));
    EXPECT_TRUE(kit->At(g::AlphaSwatch).Near({128, 128, 128})) << kit->At(g::AlphaSwatch);
    // The group's alpha multiplies into its child's colour.
    EXPECT_TRUE(kit->At(g::GroupAlphaSwatch).Near({128, 0, 0})) << kit->At(g::GroupAlphaSwatch);
    // The clear colour shows where nothing is drawn.
    EXPECT_EQ(kit->At({0, -930}), Rgb::Hex(g::Background));
}

TEST_F(GalleryPixels, FillAmounts) {
    const Rgb green = Rgb::Hex(g::FillGreen), backing = Rgb::Hex(g::Backing);
    const float qw = g::FillWidth / 4, qh = g::FillHeight / 4;
    // Horizontal 0.5 from the left.
    EXPECT_EQ(kit->At(g::HorizontalFill + Vec2{-qw, 0}), green);
    EXPECT_EQ(kit->At(g::HorizontalFill + Vec2{qw, 0}), backing);
    // Vertical 0.25 from the bottom: the lowest quarter only.
    EXPECT_EQ(kit->At(g::VerticalFill + Vec2{0, -g::FillHeight / 2 + qh / 2}), green);
    EXPECT_EQ(kit->At(g::VerticalFill + Vec2{0, qh}), backing);
    // Radial 0.75 clockwise from the bottom: bottom-left, top-left and top-right covered,
    // the bottom-right quarter empty.
    const float r = g::RadialSize / 4;
    EXPECT_EQ(kit->At(g::RadialFill + Vec2{-r, -r}), green);
    EXPECT_EQ(kit->At(g::RadialFill + Vec2{-r, r}), green);
    EXPECT_EQ(kit->At(g::RadialFill + Vec2{r, r}), green);
    EXPECT_EQ(kit->At(g::RadialFill + Vec2{r, -r}), backing);
}

TEST_F(GalleryPixels, RotationAndScale) {
    const Rgb yellow = Rgb::Hex(g::Yellow), orange = Rgb::Hex(g::Orange), bg = Rgb::Hex(g::Background);
    EXPECT_EQ(kit->At(g::RotatedSquare), yellow);
    // Turned 45 degrees: a diamond reaching 70 along the axes, leaving the square's corners.
    EXPECT_EQ(kit->At(g::RotatedSquare + Vec2{65, 0}), yellow);
    EXPECT_EQ(kit->At(g::RotatedSquare + Vec2{-45, 45}), bg);
    // Scaled 1.5: 150 wide.
    EXPECT_EQ(kit->At(g::ScaledSquare + Vec2{70, 70}), orange);
    EXPECT_EQ(kit->At(g::ScaledSquare + Vec2{80, 0}), bg);
}

TEST_F(GalleryPixels, SvgArt) {
    // The star's fill in its middle, nothing in its box's corner (aspect kept, transparent).
    EXPECT_TRUE(kit->At(g::StarIcon + Vec2{0, -5}).Near(Rgb::Hex(0xffd21f), 6)) << kit->At(g::StarIcon);
    EXPECT_EQ(kit->At(g::StarIcon + Vec2{-95, 55}), Rgb::Hex(g::Background));
    // The 9-slice keeps its 8-unit purple rim at the stretched panel's edges.
    EXPECT_TRUE(kit->At(g::SlicedPanel + Vec2{-116, 0}).Near(Rgb::Hex(0x5b3f8c), 6));
    EXPECT_TRUE(kit->At(g::SlicedPanel + Vec2{-100, 40}).Near(Rgb::Hex(0xefe6ff), 6));
}

TEST_F(GalleryPixels, TextSitsWhereItsAlignmentSays) {
    const Rgb backing = Rgb::Hex(g::TextBacking);
    const float w = g::AlignBoxSize.x / 2, h = g::AlignBoxSize.y / 2;
    auto quadrant = [&](Vec2 centre, int qx, int qy) { // qx, qy: 0 left/bottom, 1 right/top
        return kit->InkIn({centre.x - w + float(qx) * w, centre.y - h + float(qy) * h, w, h}, backing);
    };
    EXPECT_GT(quadrant(g::UpperLeftBox, 0, 1), 50);
    EXPECT_EQ(quadrant(g::UpperLeftBox, 1, 0), 0);
    EXPECT_EQ(quadrant(g::UpperLeftBox, 0, 0), 0);
    EXPECT_GT(quadrant(g::LowerRightBox, 1, 0), 50);
    EXPECT_EQ(quadrant(g::LowerRightBox, 0, 1), 0);
    // Centred: ink on both sides of the middle, none in the box's top and bottom strips.
    EXPECT_GT(kit->InkIn({g::MiddleBox.x - w, g::MiddleBox.y - 20, w, 40}, backing), 50);
    EXPECT_GT(kit->InkIn({g::MiddleBox.x, g::MiddleBox.y - 20, w, 40}, backing), 50);
    EXPECT_EQ(kit->InkIn({g::MiddleBox.x - w, g::MiddleBox.y + 40, 2 * w, 20}, backing), 0);
    // The paragraph wraps: ink in its second and third lines, none past the box's right edge.
    const Vec2 wc = g::WrapBox, ws = g::WrapBoxSize;
    EXPECT_GT(kit->InkIn({wc.x - ws.x / 2, wc.y + ws.y / 2 - 120, ws.x, 40}, backing), 50);
    EXPECT_EQ(kit->InkIn({wc.x + ws.x / 2, wc.y - ws.y / 2, 40, ws.y}, Rgb::Hex(g::Background)), 0);
}

TEST_F(GalleryPixels, SortingOrderBeatsTreeOrder) {
    EXPECT_EQ(kit->At(g::SortingOverlap), Rgb::Hex(g::Magenta));
    EXPECT_EQ(kit->At(g::CyanSquare + Vec2{-50, 0}), Rgb::Hex(g::Cyan));
}

TEST_F(GalleryPixels, WorldSpritesThroughTheCamera) {
    EXPECT_EQ(kit->At(g::WorldSquare), Rgb::Hex(g::Orange));
    // One world unit is 192 layout units.
    EXPECT_EQ(kit->At(g::WorldSquare + Vec2{90, 90}), Rgb::Hex(g::Orange));
    EXPECT_EQ(kit->At(g::WorldSquare + Vec2{100, 0}), Rgb::Hex(g::Background));
    EXPECT_TRUE(kit->At(g::WorldStar + Vec2{0, -5}).Near(Rgb::Hex(0xffd21f), 6));
}

TEST_F(GalleryPixels, ClipsToScrollViewAndMask) {
    const Vec2 top{g::ScrollViewCentre.x, g::ScrollViewCentre.y + g::ScrollViewSize.y / 2};
    // The first row just inside the view; the rows below the view's bottom are cut off.
    EXPECT_EQ(kit->At(top + Vec2{0, -20}), Rgb::Hex(g::RowPink));
    EXPECT_EQ(kit->At(top + Vec2{0, -g::RowHeight - 20}), Rgb::Hex(g::RowBlue));
    const Vec2 bottom{g::ScrollViewCentre.x, g::ScrollViewCentre.y - g::ScrollViewSize.y / 2};
    EXPECT_EQ(kit->At(bottom + Vec2{0, -5}), Rgb::Hex(g::Background));
    // The mask shows the bar inside it only.
    EXPECT_EQ(kit->At(g::MaskCentre + Vec2{90, 0}), Rgb::Hex(g::Cyan));
    EXPECT_EQ(kit->At(g::MaskCentre + Vec2{120, 0}), Rgb::Hex(g::Background));
}

} // namespace
