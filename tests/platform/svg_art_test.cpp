// SVG art: the header facts we read before rasterising, the rasteriser's blind spots we
// report, and the size steps of the sprite cache.
#include "SdlTestKit.h"
#include "platform/sdl2/SvgInfo.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace platform::testing;
using platform::SvgInfo;

TEST(SvgInfo, ReadsTheOwnSize) {
    const struct {
        const char* svg;
        engine::Vec2 size;
    } cases[] = {
        {"<svg xmlns='http://www.w3.org/2000/svg' width='360' height='140'></svg>", {360, 140}},
        {"<?xml version='1.0'?>\n<svg width=\"12.5px\" height=\"40px\" viewBox=\"0 0 1 1\">", {12.5f, 40}},
        {"<svg viewBox='0 0 64 32' width='100%' height='100%'>", {64, 32}},
        {"<svg viewBox='-10,-10,20,30'>", {20, 30}},
        {"<svg width='2cm' height='1cm'>", {0, 0}},
        {"no svg here", {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SvgInfo::Parse(c.svg).size, c.size) << c.svg;
}

TEST(SvgInfo, ReportsWhatTheRasteriserLeavesOut) {
    const struct {
        const char* what;
        const char* body;
        const char* expect; // part of the report, "" for none
    } cases[] = {
        {"text", "<text x='0' y='10'>Hi</text>", "<text>"},
        {"use", "<use href='#a'/>", "<use>"},
        {"clip paths", "<clipPath id='c'><rect/></clipPath>", "<clipPath>"},
        {"masks", "<mask id='m'/>", "<mask>"},
        {"filters", "<filter id='f'/>", "<filter>"},
        {"images", "<image href='x.png'/>", "<image>"},
        {"nested svg", "<svg width='1' height='1'></svg>", "nested"},
        {"rgba colours", "<rect fill=\"rgba(1,2,3,0.5)\"/>", "colour"},
        {"hsl colours", "<rect stroke=\"hsl(10,50%,50%)\"/>", "colour"},
        {"names outside the short list", "<rect fill=\"orange\"/>", "colour"},
        {"unitless gradient coordinates", "<linearGradient id='g' x1='0' y1='0' x2='1' y2='0'/>", "gradient"},
        {"percent gradients are fine", "<linearGradient id='g' x1='0%' x2='100%'/>", ""},
        {"user-space gradients are fine", "<linearGradient gradientUnits='userSpaceOnUse' x2='1'/>", ""},
        {"hex, rgb() and none are fine",
         "<rect fill=\"#ff0000\" stroke=\"rgb(1,2,3)\"/><path fill=\"none\"/>", ""},
        {"opacity attributes are not colours", "<rect fill-opacity=\"0.5\" stop-opacity=\"1\"/>", ""},
    };
    for (const auto& c : cases) {
        const std::string svg =
            std::string("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>") + c.body +
            "</svg>";
        const auto problems = SvgInfo::Parse(svg).unsupported;
        if (std::string(c.expect).empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u) << c.what;
            EXPECT_NE(problems[0].find(c.expect), std::string::npos) << c.what << ": " << problems[0];
        }
    }
}

TEST(SvgInfo, EveryArtFileOfTheGameReadsCleanly) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceAssets() + "/art")) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const SvgInfo info = SvgInfo::Parse(text.str());
        ++files;
        EXPECT_GT(info.size.x, 0) << entry.path() << " has no width and height or viewBox";
        for (const auto& p : info.unsupported)
            ADD_FAILURE() << entry.path() << ": " << p;
    }
    EXPECT_GT(files, 0);
}

namespace {

// Sprite cache over the gallery's own art, with a renderer to make textures on.
struct CacheKit {
    CacheKit() : target(64, 64), cache(target.Renderer(), SourceAssets(), log), captured(log) {}
    DummyVideo video;
    platform::PlatformLog log;
    platform::SdlSurfaceTarget target;
    platform::SdlSpriteCache cache;
    platform::CapturedPlatformLog captured;
    engine::Vec2 Texels(engine::Vec2 pixels) {
        engine::Vec2 t;
        EXPECT_NE(cache.Get("gallery/star", pixels, &t), nullptr);
        return t;
    }
};

} // namespace

TEST(SpriteCache, RastersCoverTheDrawnSizeInQuarterOctaveSteps) {
    CacheKit kit;
    kit.cache.immediate = true;
    EXPECT_EQ(kit.cache.NaturalSize("gallery/star"), (engine::Vec2{128, 128}));
    for (float px : {10.0f, 100.0f, 128.0f, 129.0f, 300.0f, 1000.0f}) {
        const engine::Vec2 t = kit.Texels({px, px});
        EXPECT_GE(t.x, px) << px;
        EXPECT_LE(t.x, std::ceil(px * 1.19f) + 1) << px; // at most one step too big
    }
    // A stretched draw gets enough texels on its longer side.
    EXPECT_GE(kit.Texels({40, 300}).y, 300);
    // The same step twice is one raster.
    const long before = kit.cache.RasterCount();
    kit.Texels({300, 300});
    EXPECT_EQ(kit.cache.RasterCount(), before);
}

TEST(SpriteCache, AGrowingSpriteBorrowsBiggerRastersUntilItsSizeSettles) {
    CacheKit kit;
    kit.cache.settleFrames = 4;
    kit.cache.BeginFrame();
    kit.Texels({256, 256}); // the popup's final size, seen first
    EXPECT_EQ(kit.cache.RasterCount(), 1);
    // Within 2x the bigger raster serves for good.
    kit.cache.BeginFrame();
    EXPECT_EQ(kit.Texels({150, 150}).x, kit.Texels({256, 256}).x);
    EXPECT_EQ(kit.cache.RasterCount(), 1);
    // Far smaller: borrowed until asked for in settleFrames frames, then made.
    for (int frame = 0; frame < 3; ++frame) {
        kit.cache.BeginFrame();
        EXPECT_GE(kit.Texels({40, 40}).x, 256);
    }
    kit.cache.BeginFrame();
    EXPECT_LT(kit.Texels({40, 40}).x, 60);
    EXPECT_EQ(kit.cache.RasterCount(), 2);
}

TEST(SpriteCache, RastersPerFrameAreBudgetedWhileAStandInExists) {
    CacheKit kit;
    kit.cache.rasterBudget = 1;
    kit.cache.BeginFrame();
    kit.Texels({200, 200});
    // Growing past what exists: one new raster this frame, the rest wait on the old one.
    kit.cache.BeginFrame();
    kit.Texels({300, 300});
    const engine::Vec2 waiting = kit.Texels({512, 512});
    EXPECT_LT(waiting.x, 512);
    EXPECT_EQ(kit.cache.RasterCount(), 2);
    kit.cache.BeginFrame();
    EXPECT_GE(kit.Texels({512, 512}).x, 512);
    EXPECT_TRUE(kit.captured.errors.empty());
}

TEST(SpriteCache, PixelExactRastersMatchTheDrawnSizeAndAPopupGrowingInMakesOne) {
    CacheKit kit;
    kit.cache.pixelExact = true;
    kit.cache.immediate = true;
    EXPECT_EQ(kit.Texels({96.4f, 50.6f}), (engine::Vec2{96, 51}));
    EXPECT_EQ(kit.Texels({7, 300}), (engine::Vec2{7, 300}));

    CacheKit popup;
    popup.cache.pixelExact = true;
    // Scaling in from nothing to the art's own size (128 at one pixel a layout unit): the
    // own size is made first and stands in on the way up.
    for (float s = 0.05f; s <= 1.0f; s += 0.05f) {
        popup.cache.BeginFrame(1.0f);
        EXPECT_EQ(popup.Texels({128 * s, 128 * s}).x, 128) << s;
    }
    for (int i = 0; i < 20; ++i) {
        popup.cache.BeginFrame(1.0f);
        popup.Texels({128, 128});
    }
    EXPECT_EQ(popup.cache.RasterCount(), 1);
}

TEST(SpriteCache, UnusedRastersAreDroppedAndMemoryCounted) {
    CacheKit kit;
    kit.cache.evictFrames = 10;
    kit.cache.BeginFrame();
    kit.Texels({128, 128});
    EXPECT_EQ(kit.cache.TextureBytes(), size_t(128 * 128 * 4));
    for (int i = 0; i < 120; ++i)
        kit.cache.BeginFrame();
    EXPECT_EQ(kit.cache.TextureCount(), 0);
    EXPECT_EQ(kit.cache.TextureBytes(), 0u);
}
