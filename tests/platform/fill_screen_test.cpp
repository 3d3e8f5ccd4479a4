// The game fills phones of every shape: on the software renderer (dummy video driver) the
// main menu and the dress-up screen leave no band of bare clear colour or black where
// the letterbox used to be, and a click through real SDL events on a bottom-pinned tab
// of a 9:20 window reaches the tab where it is drawn.
#include "SdlTestKit.h"
#include "app/lib/GameSession.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "platform/sdl2/SdlRunner.h"

#include <SDL.h>
#include <gtest/gtest.h>

using engine::Vec2;
using platform::testing::Offscreen;
using platform::testing::PushMouse;
using platform::testing::Rgb;

namespace {

struct BandCase {
    const char* scene;
    int width, height;
    // Where the old letterbox put its bands: rows above and below, or columns at the sides.
    bool bandsAboveAndBelow;
    int band; // pixels
};

const BandCase kBands[] = {
    {"MainMenu", 540, 1200, true, 120},  // 9:20: 1080 x 1920 at 0.5 left 120 rows each
    {"GamePlay", 540, 1200, true, 120},
    {"MainMenu", 768, 1024, false, 96},  // 3:4: 1080 x 1920 at 0.533 left 96 columns each
    {"GamePlay", 768, 1024, false, 96},
};

class FillScreen : public ::testing::TestWithParam<BandCase> {};

} // namespace

TEST_P(FillScreen, NoBandWhereTheLetterboxWas) {
    const BandCase& c = GetParam();
    runway::SessionOptions options;
    options.assetsDir = platform::testing::SourceAssets();
    runway::GameSession session(options);
    Offscreen kit(c.width, c.height);
    ASSERT_TRUE(kit.fontsOk);
    engine::Engine& engine = session.Engine();
    engine.SetTextMeasurer(kit.measurer.get());
    engine.SetScreenPixels({float(c.width), float(c.height)});
    ASSERT_TRUE(session.Load(c.scene));
    session.Advance(1.0);
    // Whatever nothing covers shows the clear colour: make it one no art uses.
    const Rgb sentinel{255, 0, 255};
    if (auto* camera = engine::Camera::Main(engine)) camera->backgroundColor = engine::Color{1, 0, 1, 1};
    kit.DrawScene(engine);
    const engine::Color clear = kit.lastList.clearColor;
    const Rgb bare{int(clear.r * 255 + 0.5f), int(clear.g * 255 + 0.5f), int(clear.b * 255 + 0.5f)};
    kit.SaveIfAsked(std::string("fill_") + c.scene + "_" + std::to_string(c.width) + "x" +
                    std::to_string(c.height) + ".png");

    int bareInBands = 0, blackInBands = 0, sentinelAnywhere = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const Rgb p = kit.Pixel(x, y);
            sentinelAnywhere += p.Near(sentinel, 8);
            const bool inBand = c.bandsAboveAndBelow ? (y < c.band || y >= c.height - c.band)
                                                     : (x < c.band || x >= c.width - c.band);
            if (!inBand) continue;
            bareInBands += p.Near(bare, 2);
            blackInBands += p == Rgb{0, 0, 0};
        }
    EXPECT_EQ(sentinelAnywhere, 0) << "the world's clear colour shows: the stage does not cover the screen";
    EXPECT_EQ(bareInBands, 0) << "bare clear colour " << bare << " where the letterbox was";
    EXPECT_EQ(blackInBands, 0);
    // The header's bar reaches the top edge and the bottom bar or strip the bottom edge:
    // the top and bottom rows are the header's and the bars' art, not the middle's.
    EXPECT_FALSE(kit.Pixel(c.width / 2, 2).Near(kit.Pixel(c.width / 2, c.height / 2), 24))
        << "the header does not sit at the top edge";
    engine.SetTextMeasurer(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FillScreen, ::testing::ValuesIn(kBands), [](const auto& info) {
    return std::string(info.param.scene) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
});


// The bottom bar keeps to the bottom edge of a 9:20 window (240 layout units lower than on
// the reference screen); the click goes through the same mapping as the drawing, so the
// pixel the tab is drawn at is the pixel that presses it, and its reference place is empty.
TEST(FillScreen, AClickOnABottomPinnedTabAt920ReachesIt) {
    runway::SessionOptions options;
    options.assetsDir = platform::testing::SourceAssets();
    runway::GameSession session(options);
    engine::Engine& engine = session.Engine();
    platform::SdlRunConfig config;
    config.window.width = 540;
    config.window.height = 1200;
    config.window.software = true;
    config.assetsDir = options.assetsDir;
    config.pace = false;
    config.fixedStep = true;

    const char* tab = "OverlayCanvas/BottomBar/TasksTab";
    auto selected = [&] {
        engine::Node* mark = session.Find(std::string(tab) + "/Selected");
        return mark && mark->ActiveSelf();
    };
    bool selectedAfterReferenceClick = true, selectedAfterDrawnClick = false;
    Vec2 drawnAt{};
    platform::SdlRunner* self = nullptr;
    config.afterFrame = [&](long frame) {
        engine::Node* node = session.Find(tab);
        if (!node) return frame < 120;
        const Vec2 centre = node->WorldPosition().xy();
        drawnAt = centre;
        // The window is 540 x 1200 points over as many pixels: window point = pixel.
        const auto map = self->CurrentMapping();
        if (frame == 30) {
            const Vec2 reference = map.LayoutToPixel({centre.x, centre.y + 240});
            PushMouse(SDL_MOUSEBUTTONDOWN, reference);
            PushMouse(SDL_MOUSEBUTTONUP, reference);
        } else if (frame == 34) {
            selectedAfterReferenceClick = selected();
            const Vec2 drawn = map.LayoutToPixel(centre);
            PushMouse(SDL_MOUSEBUTTONDOWN, drawn);
            PushMouse(SDL_MOUSEBUTTONUP, drawn);
        } else if (frame == 38) {
            selectedAfterDrawnClick = selected();
            return false;
        }
        return frame < 200;
    };
    platform::SdlRunner runner(config);
    self = &runner;
    ASSERT_EQ(runner.Run(engine, "MainMenu"), 0);
    EXPECT_NEAR(drawnAt.y, -1085, 0.5f) << "the tab is not pinned to the bottom edge";
    EXPECT_FALSE(selectedAfterReferenceClick) << "the tab's reference place took the click";
    EXPECT_TRUE(selectedAfterDrawnClick) << "the click on the drawn tab did not reach it";
}
