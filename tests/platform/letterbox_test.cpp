// Where the reference layout lands in windows of every shape, and how pointer positions
// come back from window coordinates (letterbox bars and high-DPI included).
#include "platform/sdl2/Letterbox.h"

#include <gtest/gtest.h>

using engine::Vec2;
using platform::ComputeLetterbox;
using platform::WindowToLayout;

TEST(Letterbox, FitsTheLayoutAndCentresIt) {
    const struct {
        int w, h;
        float scale, offsetX, offsetY;
    } cases[] = {
        {1080, 1920, 1.0f, 0, 0},          // the reference size
        {540, 960, 0.5f, 0, 0},            // the default window
        {1000, 960, 0.5f, 230, 0},         // too wide: bars left and right
        {540, 1200, 0.5f, 0, 120},         // too tall: bars above and below
        {1920, 1080, 0.5625f, 656.25f, 0}, // a landscape screen
    };
    for (const auto& c : cases) {
        const auto box = ComputeLetterbox(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.offsetX, c.offsetX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.offsetY, c.offsetY) << c.w << "x" << c.h;
        // The layout's corners land on the area's corners.
        const Vec2 tl = box.LayoutToPixel({-540, 960}), br = box.LayoutToPixel({540, -960});
        EXPECT_FLOAT_EQ(tl.x, c.offsetX);
        EXPECT_FLOAT_EQ(tl.y, c.offsetY);
        EXPECT_FLOAT_EQ(br.x, float(c.w) - c.offsetX);
        EXPECT_FLOAT_EQ(br.y, float(c.h) - c.offsetY);
    }
    // A zero-sized output (a minimised window) still gives a usable scale.
    EXPECT_GT(ComputeLetterbox(0, 0).scale, 0);
}

TEST(Letterbox, WindowPointsMapToLayout) {
    const struct {
        const char* what;
        int winW, winH, outW, outH;
        Vec2 window, layout;
    } cases[] = {
        {"centre", 540, 960, 540, 960, {270, 480}, {0, 0}},
        {"top-left corner", 540, 960, 540, 960, {0, 0}, {-540, 960}},
        {"y grows downwards in a window", 540, 960, 540, 960, {0, 960}, {-540, -960}},
        {"left bar starts the layout at x 230", 1000, 960, 1000, 960, {230, 0}, {-540, 960}},
        {"inside the left bar: left of the layout", 1000, 960, 1000, 960, {115, 480}, {-770, 0}},
        {"top bar", 540, 1200, 540, 1200, {270, 120}, {0, 960}},
        // High DPI: the window is 540 x 960 points over 1080 x 1920 pixels.
        {"high-DPI centre", 540, 960, 1080, 1920, {270, 480}, {0, 0}},
        {"high-DPI point", 540, 960, 1080, 1920, {135, 240}, {-270, 480}},
        {"high-DPI with bars", 1000, 960, 2000, 1920, {230, 0}, {-540, 960}},
    };
    for (const auto& c : cases) {
        const Vec2 got = WindowToLayout(c.window, c.winW, c.winH, ComputeLetterbox(c.outW, c.outH));
        EXPECT_NEAR(got.x, c.layout.x, 1e-3) << c.what;
        EXPECT_NEAR(got.y, c.layout.y, 1e-3) << c.what;
    }
}

TEST(Letterbox, PixelAndLayoutRoundTrip) {
    const auto box = ComputeLetterbox(777, 1333);
    for (Vec2 p : {Vec2{0, 0}, Vec2{-540, 960}, Vec2{123.5f, -456.25f}}) {
        const Vec2 back = box.PixelToLayout(box.LayoutToPixel(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
}
