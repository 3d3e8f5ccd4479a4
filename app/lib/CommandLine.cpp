/*
 * Turns the command line into a RunOptions and derives from it what a run needs: the assets
 * folder, the engine's screen and the SDL runner's settings. ParseCommandLine has to come first;
 * CLI11 writes most options straight into the struct, while a few go through local variables and
 * are converted once the parse has succeeded. Problems travel as text: the small parsers return an
 * empty string for success and the reason otherwise, and ParseCommandLine wraps that reason in an
 * outcome with exit code 2. A failed parse may leave the options partly filled, so look at the
 * outcome's run flag before using them.
 */
#include "app/lib/CommandLine.h"

#include "engine/core/Engine.h"
#include "platform/os/CacheDirEnvironment.h"
#include "platform/sdl2/AssetPaths.h"

#include <CLI/CLI.hpp>
#include <sstream>

#ifndef RUNWAY_SOURCE_ASSETS
#define RUNWAY_SOURCE_ASSETS ""
#endif

namespace runway {

namespace {

// "WxH" with both sides in range; the reason otherwise.
std::string ParseWindow(const std::string& text, int& w, int& h) {
    // The first x, in either case, is the separator: "540x960" splits at index 3 into "540" and
    // "960".
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return "--window wants WIDTHxHEIGHT, such as 540x960";
    try {
        size_t a = 0, b = 0;
        const int width = std::stoi(text.substr(0, x), &a);
        const int height = std::stoi(text.substr(x + 1), &b);
        // std::stoi stops at the first character it can't use without failing, so the consumed
        // counts must cover each half. In "540x960px" the right half has 5 characters but only 3
        // are read, and the text is refused.
        if (a != x || b != text.size() - x - 1) return "--window wants WIDTHxHEIGHT, such as 540x960";
        // The range is checked before anything is assigned, so w and h keep their old values on
        // every failure.
        if (width < 64 || height < 64 || width > 8192 || height > 8192)
            return "--window sides must be from 64 to 8192 pixels";
        w = width;
        h = height;
        return "";
    } catch (const std::exception&) {
        // std::stoi throws both for a half without digits, as in "x960", and for a number too
        // large for an int.
        return "--window wants WIDTHxHEIGHT, such as 540x960";
    }
}

// "TOP,BOTTOM" in layout units, each from 0 to MaxSafeInset; the reason otherwise.
constexpr float MaxSafeInset = 480;
std::string ParseSafeArea(const std::string& text, float& top, float& bottom) {
    float t = 0, u = 0;
    if (!ParseNumberPair(text, ',', t, u)) return "--safe-area wants TOP,BOTTOM in layout units, such as 90,60";
    // Written as a negated range because std::stof accepts "nan". NaN fails every comparison, so
    // this form refuses it, while a test for t < 0 or t > MaxSafeInset would let it through.
    if (!(t >= 0 && t <= MaxSafeInset && u >= 0 && u <= MaxSafeInset))
        return "--safe-area insets must be from 0 to 480 layout units";
    top = t;
    bottom = u;
    return "";
}

} // namespace

// Splits at the first separator and writes the outputs only when both halves were read to their
// end. "9:19.5" splits at index 1 and uses all 4 characters on the right; "1,2,3" leaves "2,3" on
// the right, of which only 1 of 3 characters is read, so it is refused.
bool ParseNumberPair(const std::string& text, char separator, float& first, float& second) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) return false;
    try {
        size_t a = 0, b = 0;
        // std::stof also takes "inf" and "nan", so a caller that needs finite numbers has to check
        // the range itself, as ParseSafeArea does.
        const float x = std::stof(text.substr(0, at), &a);
        const float y = std::stof(text.substr(at + 1), &b);
        if (a != at || b != text.size() - at - 1) return false;
        first = x;
        second = y;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Works in three stages: declare the options and their conflicts, let CLI11 parse, then convert
// the values CLI11 only stored as text. The later checks stop at the first problem, so one message
// is reported even when several values are bad.
ParseOutcome ParseCommandLine(int argc, const char* const* argv, RunOptions& out) {
    CLI::App app{"Runway Duel: a dress-up competition game", "runway"};
    std::string window, safeArea;
    // Plain locals, since the matching RunOptions fields are optionals that must stay empty when
    // the option is not given.
    uint64_t seed = 0;
    int mode = 0;
    // The environment variable counts only when --data-dir is absent from the command line.
    app.add_option("--data-dir", out.dataDir, "Keep the save in DIR (default: the user's data folder)")
        ->envname("RUNWAY_DATA_DIR");
    app.add_option("--scene", out.scene,
                   "Start in scene NAME instead of the splash (MainMenu, GamePlay, gallery)");
    auto* headless = app.add_flag("--headless", out.headless, "No window and no sound");
    app.add_option("--script", out.script, "Run a scenario script")->check(CLI::ExistingFile);
    auto* shot =
        app.add_option("--screenshot", out.screenshot, "Render offscreen, write a PNG of the frame and exit");
    auto* at = app.add_option("--at", out.at, "Simulated seconds before the screenshot (default 0)")
                   ->check(CLI::NonNegativeNumber);
    auto* quit = app.add_option("--quit-after", out.quitAfter, "End a windowed run after SECONDS")
                     ->check(CLI::PositiveNumber);
    auto* quitFrames =
        app.add_option("--quit-after-frames", out.quitAfterFrames, "End a windowed run after N frames shown")
            ->check(CLI::PositiveNumber);
    app.add_option("--cache-dir", out.cacheDir,
                   "Keep the art's rasters in DIR (default: $XDG_CACHE_HOME/runway-duel or ~/.cache/runway-duel)");
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random numbers");
    app.add_option("--window", window, "Window (and screenshot) size WxH (default 540x960)");
    app.add_option("--assets", out.assetsDir, "The assets folder (default: found next to the program)")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--verbose", out.verbose, "Keep the debug log on");
    auto* modeOption = app.add_option("--mode", mode, "Mode N")->check(CLI::NonNegativeNumber);
    app.add_flag("--software", out.software, "Use the software renderer");
    app.add_option("--safe-area", safeArea,
                   "TOP,BOTTOM layout units kept clear for a notch and a gesture bar (default 0,0)");
    std::string ads;
    app.add_option("--ads", ads,
                   "The test ads: off, or fill=0..1, load=S, close=S, reward=S, fail=CODE, displayfail=1, seed=N");
    app.add_flag("--offline", out.offline, "Report no network, as a device without one would");
    auto* tour = app.add_option("--tour", out.tour,
                                "Play a fresh save through every screen headless and write a PNG of each, with a "
                                "contact sheet, into DIR (540x1200 unless --window; the save is thrown away "
                                "unless --data-dir names an empty folder for it)");
    // Lookup by name works only for options already added, so these two lines must stay below the
    // declarations.
    auto* script = app.get_option("--script");
    auto* scene = app.get_option("--scene");
    for (auto* other : {headless, shot, quit, quitFrames, script, scene})
        tour->excludes(other);
    // CLI11 records an exclusion on both options, so one call for each pair is enough, whichever
    // comes first on the command line.
    headless->excludes(shot);
    headless->excludes(quit);
    shot->excludes(quit);
    headless->excludes(quitFrames);
    shot->excludes(quitFrames);
    // This holds in one direction only: --screenshot without --at is accepted and uses time 0.
    at->needs(shot);

    ParseOutcome outcome;
    try {
        // CLI11 reports a request for help through the same exception type as a real error, so
        // both arrive in the handler below.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        std::ostringstream o, err;
        outcome.run = false;
        // CLI11 writes its text into the two string streams instead of the console, and its
        // various error codes are folded into 2; help stays 0.
        outcome.exitCode = app.exit(e, o, err) == 0 ? 0 : 2;
        outcome.message = o.str() + err.str();
        return outcome;
    }
    // Only the tour's default size is set here. With --tour and --window 720x1280 this block is
    // skipped and the size comes from ParseWindow.
    if (!out.tour.empty() && window.empty()) {
        out.windowWidth = 540;
        out.windowHeight = 1200;
    }
    if (!window.empty()) {
        if (std::string why = ParseWindow(window, out.windowWidth, out.windowHeight); !why.empty()) {
            outcome = {false, 2, why + "\nRun with --help for more information.\n"};
            return outcome;
        }
    }
    if (!safeArea.empty()) {
        if (std::string why = ParseSafeArea(safeArea, out.safeTop, out.safeBottom); !why.empty()) {
            outcome = {false, 2, why + "\nRun with --help for more information.\n"};
            return outcome;
        }
    }
    // Unlike the two checks above, this one also runs when --ads was not given, so a parser that
    // refused empty text would refuse every command line without --ads.
    if (std::string why = services::ads::ParseLocalAdSettings(ads, out.ads); !why.empty()) {
        outcome = {false, 2, why + "\nRun with --help for more information.\n"};
        return outcome;
    }
    // The count tells "--seed 0" from no seed at all; comparing the value with 0 could not.
    if (seedOption->count() > 0) out.seed = seed;
    if (modeOption->count() > 0) out.mode = mode;
    return outcome;
}

// The returned string is empty on failure. The error text is written only then, so a caller's
// string is left alone on success, and passing null just drops the list of folders.
std::string ResolveAssetsDir(const RunOptions& options, std::string* error) {
    std::vector<std::string> tried;
    std::string dir =
        platform::FindAssetsDir(options.assetsDir, platform::ExecutableDir(), RUNWAY_SOURCE_ASSETS, &tried);
    if (dir.empty() && error) {
        std::string list;
        for (const auto& t : tried)
            list += "\n  " + t;
        *error = "no assets folder (with art/ or sounds/) found; looked in:" + list + "\nUse --assets DIR.";
    }
    return dir;
}

// The size is in pixels but the safe insets stay in layout units; nothing is converted here.
void ApplyScreenOptions(const RunOptions& options, engine::Engine& engine) {
    engine::ScreenMetrics screen;
    screen.pixels = {float(options.windowWidth), float(options.windowHeight)};
    screen.safeTop = options.safeTop;
    screen.safeBottom = options.safeBottom;
    engine.SetScreen(screen);
}

// The safe area is not part of these settings; it reaches the engine through ApplyScreenOptions.
platform::SdlRunConfig MakeSdlRunConfig(const RunOptions& options, const std::string& assetsDir) {
    platform::SdlRunConfig config;
    config.window.width = options.windowWidth;
    config.window.height = options.windowHeight;
    config.window.software = options.software;
    config.assetsDir = assetsDir;
    config.screenshotPath = options.screenshot;
    config.screenshotAt = options.at;
    config.quitAfter = options.quitAfter;
    config.quitAfterPresented = options.quitAfterFrames;
    // The one setting that is resolved rather than copied, so the runner receives the outcome of
    // the cache folder lookup and not the raw option.
    config.cacheDir = platform::ResolveCacheDir(options.cacheDir).string();
    config.verbose = options.verbose;
    return config;
}

} // namespace runway
