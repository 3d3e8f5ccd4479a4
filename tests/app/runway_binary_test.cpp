// The runway program end to end: scenario scripts headless, and a screenshot.
#include <gtest/gtest.h>

#include "app/RunGame.h"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using runway_binary::Outcome;
using runway_binary::RunGame;

// The scripts are found through the source directory set at build time, so the test does not rely
// on the working directory.
std::string Script(const char* name) { return std::string(RUNWAY_SOURCE_DIR) + "/tests/scripts/" + name; }

TEST(RunwayBinary, HeadlessScriptsPassOnTheGalleryAndTheGame) {
    for (const char* name : {"gallery.txt", "exit_alert.txt", "reward.txt"}) {
        const Outcome o = RunGame("--headless --script " + Script(name));
        // An expectation rather than an assertion, so one failing script does not keep the others
        // from running.
        EXPECT_EQ(o.code, 0) << name << ":\n" << o.output;
    }
}

TEST(RunwayBinary, TheGamePlaysWithTestAdsAndWithoutAnyAds) {
    const Outcome on = RunGame("--headless --script " + Script("ads_rewarded.txt"));
    EXPECT_EQ(on.code, 0) << on.output;
    const Outcome off = RunGame("--headless --ads off --script " + Script("ads_off.txt"));
    EXPECT_EQ(off.code, 0) << off.output;
    // The same walk with ads on meets the ad manager.
    const Outcome notOff = RunGame("--headless --script " + Script("ads_off.txt"));
    // The control for the run above: if this script also passed with ads on, its success with ads
    // off would prove nothing. Exit code 1 means a failed script, while the malformed option below
    // gives 2.
    EXPECT_EQ(notOff.code, 1) << notOff.output;
    const Outcome bad = RunGame("--headless --ads fill=2 --script " + Script("ads_off.txt"));
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.output.find("ads: fill=2: expected a number from 0 to 1"), std::string::npos) << bad.output;
}

TEST(RunwayBinary, AFailingScriptExitsNonZeroNamingItsLine) {
    const auto dir = std::filesystem::temp_directory_path() / "runway_binary_test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "failing.txt";
    FILE* f = std::fopen(file.c_str(), "w");
    std::fputs("load gallery\nexpect-text Canvas/Buttons/Clicks Clicks: 5\n", f);
    std::fclose(f);
    const Outcome o = RunGame("--headless --script " + file.string());
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.output.find("failing.txt:2: expected text 'Clicks: 5'"), std::string::npos) << o.output;
}

TEST(RunwayBinary, AScriptThenAScreenshotShowsTheStateTheScriptLeft) {
    const auto dir = std::filesystem::temp_directory_path() / "runway_binary_shot";
    // Clears the folder first, so neither a picture nor saved data from an earlier run can affect
    // the result.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto png = dir / "alert.png";
    // The window size is given explicitly because the picture must come out at exactly those 270
    // by 480 pixels.
    const Outcome o = RunGame("--data-dir " + dir.string() + " --script " + Script("exit_alert.txt") +
                          " --screenshot " + png.string() + " --at 0.1 --window 270x480");
    ASSERT_EQ(o.code, 0) << o.output;
    SDL_Surface* image = IMG_Load(png.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 270);
    EXPECT_EQ(image->h, 480);
    SDL_FreeSurface(image);
}

} // namespace
