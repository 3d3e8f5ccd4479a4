// Where layout space lands in windows of every shape (edge to edge, no bands), and how
// pointer positions come back from window coordinates (high-DPI included).
#include "platform/sdl2/ScreenMapping.h"

#include <gtest/gtest.h>

using engine::Vec2;
using platform::ComputeScreenMapping;
using platform::WindowToLayout;

TEST(ScreenMapping, CoversTheOutputWithTheReferenceWidthOrHeightKept) {
    const struct {
        int w, h;
        float scale;
        Vec2 layout;
    } cases[] = {
        {1080, 1920, 1.0f, {1080, 1920}},   // the reference size
        {540, 960, 0.5f, {1080, 1920}},     // the default window
        {540, 1200, 0.5f, {1080, 2400}},    // 9:20: the width kept, more height
        {1080, 2340, 1.0f, {1080, 2340}},   // 9:19.5
        {768, 1024, 1024 / 1920.f, {1440, 1920}}, // 3:4: the height kept, more width
        {1920, 1080, 0.5625f, {3413.333f, 1920}}, // a landscape screen
    };
    for (const auto& c : cases) {
        const auto map = ComputeScreenMapping(c.w, c.h);
        EXPECT_FLOAT_EQ(map.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(map.layoutSize.x, c.layout.x, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(map.layoutSize.y, c.layout.y, 1e-2) << c.w << "x" << c.h;
        // Layout space's corners land on the output's corners.
        const Vec2 half = map.layoutSize / 2;
        const Vec2 tl = map.LayoutToPixel({-half.x, half.y}), br = map.LayoutToPixel({half.x, -half.y});
        EXPECT_NEAR(tl.x, 0, 1e-2);
        EXPECT_NEAR(tl.y, 0, 1e-2);
        EXPECT_NEAR(br.x, float(c.w), 1e-2);
        EXPECT_NEAR(br.y, float(c.h), 1e-2);
    }
    // A zero-sized output (a minimised window) still gives a usable scale.
    EXPECT_GT(ComputeScreenMapping(0, 0).scale, 0);
}

TEST(ScreenMapping, WindowPointsMapToLayout) {
    const struct {
        const char* what;
        int winW, winH, outW, outH;
        Vec2 window, layout;
    } cases[] = {
        {"centre", 540, 960, 540, 960, {270, 480}, {0, 0}},
        {"top-left corner", 540, 960, 540, 960, {0, 0}, {-540, 960}},
        {"y grows downwards in a window", 540, 960, 540, 960, {0, 960}, {-540, -960}},
        {"9:20: the top edge is 240 units higher", 540, 1200, 540, 1200, {270, 0}, {0, 1200}},
        {"9:20: the bottom edge", 540, 1200, 540, 1200, {0, 1200}, {-540, -1200}},
        {"3:4: the left edge is 180 units further out", 768, 1024, 768, 1024, {0, 512}, {-720, 0}},
        // High DPI: the window is 540 x 960 points over 1080 x 1920 pixels.
        {"high-DPI centre", 540, 960, 1080, 1920, {270, 480}, {0, 0}},
        {"high-DPI point", 540, 960, 1080, 1920, {135, 240}, {-270, 480}},
        {"high-DPI 9:20", 540, 1200, 1080, 2400, {270, 1200}, {0, -1200}},
    };
    for (const auto& c : cases) {
        const Vec2 got = WindowToLayout(c.window, c.winW, c.winH, ComputeScreenMapping(c.outW, c.outH));
        EXPECT_NEAR(got.x, c.layout.x, 1e-3) << c.what;
        EXPECT_NEAR(got.y, c.layout.y, 1e-3) << c.what;
    }
}

TEST(ScreenMapping, PixelAndLayoutRoundTrip) {
    const auto map = ComputeScreenMapping(777, 1333);
    for (Vec2 p : {Vec2{0, 0}, Vec2{-540, 960}, Vec2{123.5f, -456.25f}}) {
        const Vec2 back = map.PixelToLayout(map.LayoutToPixel(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
}
