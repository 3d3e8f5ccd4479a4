// The SDL_ttf text measurer: line breaking, and widths that match the drawn pixels at
// every size (what best fit and the layout check rely on).
#include "SdlTestKit.h"
#include "platform/sdl2/SdlTextMeasurer.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace platform::testing;
using platform::SdlFonts;
using platform::SdlTextMeasurer;

namespace {

class TextMeasurer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fonts.Open(SourceAssets(), log)) << "DejaVu fonts missing"; }
    std::vector<std::string> Lines(const std::string& text, float size, float wrap) {
        std::vector<std::string> out;
        for (const auto& line : measurer.Layout(text, size, wrap, false).lines)
            out.push_back(line.text);
        return out;
    }
    platform::PlatformLog log;
    SdlFonts fonts;
    SdlTextMeasurer measurer{fonts};
};

TEST_F(TextMeasurer, BreaksLinesAtSpacesThenInsideWords) {
    const float size = 40;
    const float oneTwo = measurer.Measure("one two", size, 0, false).x;
    const float fourH = measurer.Measure("HHHH", size, 0, false).x;
    using L = std::vector<std::string>;
    const struct {
        const char* what;
        std::string text;
        float wrap;
        L lines;
    } cases[] = {
        {"no wrap width: one line", "one two three", 0, L{"one two three"}},
        {"a width that holds exactly two words", "one two three", oneTwo, L{"one two", "three"}},
        {"just under it", "one two three", oneTwo - 1, L{"one", "two", "three"}},
        {"line breaks are kept", "one\ntwo", 0, L{"one", "two"}},
        {"an empty paragraph between two", "one\n\ntwo", 1000, L{"one", "", "two"}},
        {"a word wider than the line breaks between characters", "HHHHHHHHHH", fourH,
         L{"HHHH", "HHHH", "HH"}},
        {"and the next word starts a new line", "HHHHHH H", fourH, L{"HHHH", "HH H"}},
        {"at least one character a line", "abc", 1, L{"a", "b", "c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.text, size, c.wrap), c.lines) << c.what;
    EXPECT_EQ(measurer.Measure("", 40, 0, false), (engine::Vec2{0, 0}));
    EXPECT_EQ(measurer.Measure("text", 0, 0, false), (engine::Vec2{0, 0}));
}

TEST_F(TextMeasurer, HeightIsLinesTimesTheFontsLineSkip) {
    const float em = measurer.LineHeightEm(false);
    EXPECT_NEAR(em, 1.17f, 0.03f); // DejaVu Sans
    EXPECT_FLOAT_EQ(measurer.Measure("a\nb\nc", 50, 0, false).y, 3 * em * 50);
}

TEST_F(TextMeasurer, WidthsMatchTheFontAtEverySize) {
    // Widths are measured once and scaled; they must agree with the font rendered at the size.
    const std::string text = "Best fit: The quick brown fox jumps over 13 lazy dogs!";
    for (bool bold : {false, true}) {
        for (int size : {12, 18, 24, 40, 72, 120}) {
            int w = 0, h = 0;
            TTF_SizeUTF8(fonts.Get(size, bold), text.c_str(), &w, &h);
            const float measured = measurer.Measure(text, float(size), 0, bold).x;
            EXPECT_NEAR(measured, float(w), std::max(2.0f, 0.015f * float(w)))
                << "size " << size << " bold " << bold;
        }
    }
    // Bold is wider.
    EXPECT_GT(measurer.Measure(text, 40, 0, true).x, measurer.Measure(text, 40, 0, false).x * 1.05f);
}

TEST(TextMeasurerPixels, DrawnInkFitsTheMeasuredBox) {
    Offscreen kit(1080, 1920);
    ASSERT_TRUE(kit.fontsOk);
    const std::string text = "Measured width";
    const float size = 64;
    const engine::Vec2 need = kit.measurer->Measure(text, size, 0, false);
    engine::DrawList list;
    list.clearColor = engine::Color::Black();
    list.commands.push_back(Label({-500, 0, 1000, 200}, text, size, engine::TextAlign::MiddleLeft, false));
    kit.Draw(list);
    int left = 10000, right = -1;
    for (int y = 760; y < 960; ++y)
        for (int x = 0; x < 1080; ++x)
            if (kit.Pixel(x, y).r > 60) left = std::min(left, x), right = std::max(right, x);
    ASSERT_GE(right, 0);
    // Ink starts at the box's left edge (40 px) and stays inside the measured width.
    EXPECT_NEAR(left, 40, 8);
    EXPECT_LE(float(right - 40), need.x + 1);
    EXPECT_GE(float(right - left), need.x * 0.9f);
}

} // namespace

TEST(Fonts, ABrokenFontIsNamedAndTheSystemFaceTakesOver) {
    const auto dir = std::filesystem::temp_directory_path() / "runway-fonts-test";
    std::filesystem::create_directories(dir / "fonts");
    std::ofstream(dir / "fonts" / "DejaVuSans.ttf", std::ios::binary) << "not a font at all";
    platform::PlatformLog log;
    platform::CapturedPlatformLog captured(log);
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Open(dir.string(), log));
    EXPECT_TRUE(captured.ErrorContains((dir / "fonts" / "DejaVuSans.ttf").string()));
    EXPECT_EQ(fonts.RegularFile(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_NE(fonts.Get(20, false), nullptr);
    std::filesystem::remove_all(dir);
}
