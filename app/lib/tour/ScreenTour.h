#pragma once
#include <string>
#include <vector>

namespace runway {

class GameSession;

// One screen of the tour: a plain name ("level-start") and the scenario script that plays
// the game from where the previous screen left it to this screen's state (see
// ScenarioRunner for the commands). The picture is taken one frame after the script ends.
struct TourScreen {
    std::string name;
    std::string script;
};

struct TourSettings {
    std::string outDir;     // where the pictures go (made when missing)
    std::string assetsDir;  // the game's assets (art and fonts)
    int width = 540, height = 1200;
    // The contact sheet's thumbnails, in pixels wide; 0 for a quarter of the width.
    int thumbWidth = 0;
    // The session's save file, for the screen of a save that stops taking writes ("" when
    // the session keeps its save in memory; that screen then fails).
    std::string saveFile;
};

struct TourResult {
    bool ok = true;
    // On failure, names the screen that could not be reached or written, and why.
    std::string message;
    std::vector<std::string> pictures;  // every picture written, in order
    std::string contactSheet;           // its path, once written
};

// "07-store.png" for the seventh screen named "store".
std::string TourFileName(size_t index, const std::string& name);

// Plays `screens` in order on `session` (one continuous run, as one player would) and
// writes one PNG per screen into settings.outDir, then "contact-sheet.png" of them all.
// The session should be fresh, on a manual clock, with the window's size applied to its
// engine. Stops at the first screen whose script fails.
TourResult RunTour(GameSession& session, const std::vector<TourScreen>& screens, const TourSettings& settings);

// Every scene, popup, tutorial panel and ad overlay of the game, each in a state worth
// looking at, from a fresh save.
std::vector<TourScreen> GameTourScreens();

} // namespace runway
