#pragma once
#include "platform/sdl2/SdlRunner.h"
#include "services/ads/LocalAdSettings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace runway {

// The command line of `runway`. Later tools, tests and reviews rely on these names.
struct RunOptions {
    std::string dataDir;                       // --data-dir DIR (or RUNWAY_DATA_DIR): where the save lives
    std::string scene;                         // --scene NAME: start there instead of the splash
    bool headless = false;                     // --headless: no window, no sound (with --script)
    std::string script;                        // --script FILE: a scenario script (see ScenarioRunner)
    std::string screenshot;                    // --screenshot FILE: render offscreen, write a PNG, exit
    double at = 0;                             // --at SECONDS: simulated time before the screenshot
    double quitAfter = 0;                      // --quit-after SECONDS: a windowed run that ends by itself
    long quitAfterFrames = 0;                  // --quit-after-frames N: ... once N frames were presented
    std::string cacheDir;                      // --cache-dir DIR (or RUNWAY_CACHE_DIR): the art's rasters
    std::optional<uint64_t> seed;              // --seed N: the random numbers' seed
    int windowWidth = 540, windowHeight = 960; // --window WxH (also the screenshot's size)
    std::string assetsDir;                     // --assets DIR: where assets/ is (default: found)
    bool verbose = false;                      // --verbose: keep the debug log on; platform details
    std::optional<int> mode;                   // --mode N
    bool software = false;                     // --software: the software renderer even with a GPU
    // --safe-area TOP,BOTTOM: layout units at the screen's top and bottom that a notch or a
    // gesture bar covers; the top- and bottom-pinned interface keeps clear of them.
    float safeTop = 0, safeBottom = 0;
    services::ads::LocalAdSettings ads;        // --ads SETTINGS: the local ad network ("off", "fill=0.7,load=1.5")
    bool offline = false;                      // --offline: the device reports no network
    // --tour DIR: plays the game headless through every screen and writes a picture of
    // each into DIR, with a contact sheet (software renderer; 540x1200 unless --window).
    std::string tour;
};

struct ParseOutcome {
    // False: exit at once with `exitCode` (help asked for: 0; a bad command line: 2)
    // after printing `message` (to stdout for help, stderr otherwise).
    bool run = true;
    int exitCode = 0;
    std::string message;
};

// Fills `out` from argv. Besides CLI11's own checks: --at needs --screenshot; --screenshot
// and --quit-after (or --quit-after-frames) cannot go with --headless, nor with each other;
// --window is WxH with both from 64 to 8192; --tour goes with none of --headless,
// --screenshot, --quit-after, --quit-after-frames, --script and --scene; --safe-area is
// two numbers from 0 to 480 joined by a comma.
ParseOutcome ParseCommandLine(int argc, const char* const* argv, RunOptions& out);

// The assets folder for these options: --assets, else next to the executable, else the
// source tree's. "" when there is none, with `error` naming every folder tried.
std::string ResolveAssetsDir(const RunOptions& options, std::string* error = nullptr);

// Two numbers joined by `separator` and nothing else ("90,60", "9:19.5"); false otherwise.
bool ParseNumberPair(const std::string& text, char separator, float& first, float& second);

// Hands the engine the screen these options describe: the window's pixel size (a window
// or a screenshot replaces it with its output's) and the safe area.
void ApplyScreenOptions(const RunOptions& options, engine::Engine& engine);

// The SDL runner's settings for a windowed or screenshot run of these options.
platform::SdlRunConfig MakeSdlRunConfig(const RunOptions& options, const std::string& assetsDir);

} // namespace runway
