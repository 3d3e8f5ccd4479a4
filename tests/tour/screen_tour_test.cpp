// The screen tour: `runway --tour DIR` writes a drawn picture of every screen and a
// contact sheet of them all; a screen whose script no longer reaches its state stops the
// tour with that screen's name.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

#include "app/RunGame.h"
#include "app/lib/GameSession.h"
#include "app/lib/tour/ScreenTour.h"
#include "platform/sdl2/ContactSheet.h"
#include "support/ScreenshotCheck.h"

namespace fs = std::filesystem;
using runway::testing::ExpectDrawnScreenshot;

namespace {

struct Picture {
    int w = 0, h = 0;
    Uint32 centre = 0;
};

Picture Read(const fs::path& path) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) return p;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return p;
    p.w = argb->w;
    p.h = argb->h;
    p.centre = static_cast<const Uint32*>(argb->pixels)[(argb->h / 2) * argb->pitch / 4 + argb->w / 2] & 0xFFFFFF;
    SDL_FreeSurface(argb);
    return p;
}

fs::path FreshFolder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("runway-tour-test-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

} // namespace

// The whole tour through the program, at its default size: every screen it names is a
// drawn 540x1200 PNG under its numbered name, and the sheet holds them all.
TEST(ScreenTour, WritesADrawnPictureOfEveryScreenAndTheContactSheet) {
    const fs::path dir = FreshFolder("full");
    const auto run = runway_binary::RunGame("--tour " + dir.string());
    ASSERT_EQ(run.code, 0) << run.output;

    const std::vector<runway::TourScreen> screens = runway::GameTourScreens();
    std::set<std::string> names;
    for (size_t i = 0; i < screens.size(); ++i) {
        SCOPED_TRACE(screens[i].name);
        EXPECT_TRUE(names.insert(screens[i].name).second) << "two screens share a name";
        const fs::path shot = dir / runway::TourFileName(i, screens[i].name);
        ASSERT_TRUE(fs::exists(shot)) << shot;
        ExpectDrawnScreenshot(shot, 540, 1200);
    }
    // Nothing but the pictures and the sheet: no save or log left in the output folder.
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        ++files;
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
    }
    EXPECT_EQ(files, screens.size() + 1);
    const Picture sheet = Read(dir / "contact-sheet.png");
    // At least two thumbnails a quarter of the width across, and rows for all of them.
    EXPECT_GE(sheet.w, 2 * 135);
    EXPECT_GE(size_t(sheet.w / 135) * size_t(sheet.h / 300), screens.size());
    ExpectDrawnScreenshot(dir / "contact-sheet.png", sheet.w, sheet.h);
    fs::remove_all(dir);
}

// A step that cannot reach its state: the tour stops there, names that screen and why,
// keeps the pictures already taken (at the size asked for), and writes no sheet.
TEST(ScreenTour, AScreenThatCannotBeReachedStopsTheTourWithItsName) {
    const fs::path dir = FreshFolder("broken");
    runway::GameSession session;
    engine::ScreenMetrics screen;
    screen.pixels = {300, 640};
    session.Engine().SetScreen(screen);
    runway::TourSettings settings;
    settings.outDir = dir.string();
    settings.assetsDir = RUNWAY_SOURCE_DIR "/assets";
    settings.width = 300;
    settings.height = 640;
    const std::vector<runway::TourScreen> screens = {
        {"menu", "load MainMenu\nwait 2\n"},
        {"settings", "wait 0.5\ntap Canvas/OtherButtons/NoSuchButton\n"},
        {"after", "wait 1\n"},
    };
    const runway::TourResult result = runway::RunTour(session, screens, settings);

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("02-settings"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("Canvas/OtherButtons/NoSuchButton"), std::string::npos) << result.message;
    ExpectDrawnScreenshot(dir / "01-menu.png", 300, 640);
    EXPECT_FALSE(fs::exists(dir / "02-settings.png"));
    EXPECT_FALSE(fs::exists(dir / "03-after.png"));
    EXPECT_FALSE(fs::exists(dir / "contact-sheet.png"));
    fs::remove_all(dir);
}

// The sheet's grid: each picture lands in its own cell in order, shrunk to the thumbnail
// width with its colour kept (a box filter of a flat picture is that colour), and a picture
// of another shape is fitted into the cell rather than stretched over its neighbours.
TEST(ScreenTour, ContactSheetPlacesEachPictureInItsCell) {
    const fs::path dir = FreshFolder("sheet");
    fs::create_directories(dir);
    const Uint32 colours[] = {0xD02060, 0x20A040, 0x3050E0, 0xE0C020};
    std::vector<platform::ContactSheetEntry> entries;
    for (int i = 0; i < 4; ++i) {
        const int w = 200, h = i == 3 ? 100 : 400;  // the last one is wide
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, 0xFF000000u | colours[i]);
        const fs::path path = dir / ("p" + std::to_string(i) + ".png");
        ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0);
        SDL_FreeSurface(s);
        entries.push_back({path.string(), "picture " + std::to_string(i)});
    }
    platform::ContactSheetLayout layout;
    layout.thumbWidth = 50;
    layout.columns = 2;
    layout.gap = 10;
    platform::PlatformLog log;
    std::string error;
    const fs::path out = dir / "sheet.png";
    ASSERT_TRUE(platform::WriteContactSheet(entries, out.string(), RUNWAY_SOURCE_DIR "/assets", layout, log, &error))
        << error;

    SDL_Surface* loaded = IMG_Load(out.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    const int labelH = int(layout.labelSize * 1.6 + 0.5);
    const int cellW = 50 + 10, cellH = 100 + labelH + 10;
    EXPECT_EQ(sheet->w, 10 + 2 * cellW);
    EXPECT_EQ(sheet->h, 10 + 2 * cellH);
    auto pixel = [&](int x, int y) {
        return static_cast<const Uint32*>(sheet->pixels)[y * sheet->pitch / 4 + x] & 0xFFFFFF;
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const int cx = 10 + (i % 2) * cellW + 25, cy = 10 + (i / 2) * cellH + 50;
        EXPECT_EQ(pixel(cx, cy), colours[i]);
    }
    // The wide picture is 50x25 in its 50x100 cell: above it the cell's backing shows.
    EXPECT_NE(pixel(10 + cellW + 25, 10 + cellH + 10), colours[3]);
    SDL_FreeSurface(sheet);
    fs::remove_all(dir);
}
