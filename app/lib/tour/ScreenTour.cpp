/*
 * Plays a list of scripted screens in one game session, saves a picture of each, and joins the
 * pictures into a contact sheet. The output folder and the offscreen renderer are set up first, so
 * their failures come before any script runs. The screens share the session and one runner, so a
 * script starts from the state the previous one left, and their order matters. The first failure
 * ends the tour.
 */
#include "app/lib/tour/ScreenTour.h"

#include "app/lib/GameSession.h"
#include "app/lib/ScenarioRunner.h"
#include "app/lib/tour/TourCommands.h"
#include "platform/sdl2/ContactSheet.h"
#include "platform/sdl2/OffscreenFrames.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace runway {

// Numbers start at 1 and are padded to two digits, so index 6 with "store" gives "07-store.png";
// index 99 gives three digits.
std::string TourFileName(size_t index, const std::string& name) {
    char number[16];
    std::snprintf(number, sizeof number, "%02zu", index + 1);
    return std::string(number) + "-" + name + ".png";
}

TourResult RunTour(GameSession& session, const std::vector<TourScreen>& screens, const TourSettings& settings) {
    TourResult result;
    // Returns a copy of the result so far, so a failed tour still lists the pictures already
    // saved.
    auto fail = [&](const std::string& why) {
        result.ok = false;
        result.message = "tour: " + why;
        return result;
    };
    const std::filesystem::path dir(settings.outDir);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) return fail("cannot make the folder " + dir.string());

    platform::PlatformLog log;
    platform::OffscreenFrames frames(session.Engine(), settings.assetsDir, settings.width, settings.height, log);
    if (!frames.Ok()) return fail("no offscreen renderer (see the messages above)");

    ScenarioRunner runner(session);
    AddTourCommands(runner, settings.saveFile);
    std::vector<platform::ContactSheetEntry> sheet;
    for (size_t i = 0; i < screens.size(); ++i) {
        const TourScreen& screen = screens[i];
        const std::string file = TourFileName(i, screen.name);
        const std::string shown = file.substr(0, file.size() - 4);  // "07-store"
        std::istringstream script(screen.script);
        const ScenarioRunner::Result played = runner.Run(script, screen.name);
        if (!played.ok) return fail("screen " + shown + " could not be reached: " + played.message);
        // The picture is the next frame, drawn; the clock moves with it as with any frame.
        if (session.ManualClock()) session.ManualClock()->AdvanceSeconds(session.frameDt);
        const std::string path = (dir / file).string();
        std::string error;
        if (!frames.Capture(session.frameDt, path, &error)) return fail("screen " + shown + ": " + error);
        result.pictures.push_back(path);
        sheet.push_back({path, shown});
    }

    platform::ContactSheetLayout layout;
    // Without a set width, a thumbnail is a quarter of the picture but at least 64: 1080 gives
    // 270, and 200 gives 64.
    layout.thumbWidth = settings.thumbWidth > 0 ? settings.thumbWidth : std::max(64, settings.width / 4);
    const std::string sheetPath = (dir / "contact-sheet.png").string();
    std::string error;
    if (!platform::WriteContactSheet(sheet, sheetPath, settings.assetsDir, layout, log, &error))
        return fail("contact sheet: " + error);
    result.contactSheet = sheetPath;
    return result;
}

} // namespace runway
