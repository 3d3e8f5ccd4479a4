#pragma once
// Screenshots written by the tests through the real SDL renderer, on the dummy video
// driver and the software renderer (the same pixels on every machine), and what every
// such picture must show: the window's size, and a drawn screen rather than a blank one.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlRunner.h"

namespace runway::testing {

// Where a test's pictures go: $<variable> when set (to keep them for a person to look
// at), else a fresh folder under the system's temporary folder.
inline std::filesystem::path ShotFolder(const char* variable, const std::string& name) {
    if (const char* kept = std::getenv(variable)) return kept;
    const auto folder = std::filesystem::temp_directory_path() / ("runway-shots-" + name);
    std::filesystem::create_directories(folder);
    return folder;
}

// Deterministic pictures: SDL's dummy video driver and the software renderer.
inline void UseDeterministicVideo(platform::SdlRunConfig& config) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    config.window.software = true;
}

// A screenshot run of the game's assets in a width x height window on deterministic video,
// writing `path` after `at` simulated seconds.
inline platform::SdlRunConfig ScreenshotRun(const std::filesystem::path& path, double at, int width = 540,
                                            int height = 960) {
    platform::SdlRunConfig config;
    UseDeterministicVideo(config);
    config.assetsDir = RUNWAY_SOURCE_DIR "/assets";
    config.window.width = width;
    config.window.height = height;
    std::filesystem::remove(path);
    config.screenshotPath = path.string();
    config.screenshotAt = at;
    return config;
}

// The fonts the game draws with, so text is measured as the window shows it; null when
// they are missing.
inline platform::SdlFonts* GameFonts() {
    static platform::SdlFonts fonts;
    static platform::PlatformLog log;
    static const bool open = fonts.Open(RUNWAY_SOURCE_DIR "/assets", log);
    return open ? &fonts : nullptr;
}

// The picture at `path` is width x height and shows at least `minColours` distinct
// colours (a blank, black or single-colour frame has a handful).
inline void ExpectDrawnScreenshot(const std::filesystem::path& path, int width, int height,
                                  size_t minColours = 200) {
    SDL_Surface* shot = IMG_Load(path.string().c_str());
    ASSERT_NE(shot, nullptr) << path << ": " << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, width);
    EXPECT_EQ(rgba->h, height);
    std::set<Uint32> colours;
    for (int y = 0; y < rgba->h; y += 2)
        for (int x = 0; x < rgba->w; x += 2)
            colours.insert(static_cast<const Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x] & 0xFFFFFF);
    EXPECT_GE(colours.size(), minColours) << path << " looks blank";
    SDL_FreeSurface(rgba);
}

} // namespace runway::testing
