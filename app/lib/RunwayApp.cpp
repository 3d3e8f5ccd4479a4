#include "app/lib/RunwayApp.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/lib/CommandLine.h"
#include "app/lib/GameSession.h"
#include "app/lib/ScenarioRunner.h"
#include "app/lib/tour/TourCommand.h"
#include "engine/prefs/DataDir.h"
#include "platform/os/DataDirEnvironment.h"
#include "platform/os/OsTimeZones.h"
#include "platform/os/PicturesDir.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/SqlitePreferences.h"
#include "engine/services/DateTime.h"
#include "game/persistence/StaticVariableScript.h"
#include "platform/os/HostReachability.h"
#include "platform/os/DesktopNotifier.h"
#include "services/analytics/JsonLinesAnalytics.h"
#include "services/notifications/FileNotifications.h"
#include "platform/os/SystemBrowser.h"
#include "platform/sdl2/SdlRunner.h"

namespace runway {

namespace {

// The scene a run starts in when --scene is not given: the game's splash, or the
// widget gallery in a build that has no game scenes.
std::string FirstScene(GameSession& session, const RunOptions& options) {
    if (!options.scene.empty()) return options.scene;
    return session.Engine().Scenes().Has("Splash") ? "Splash" : "gallery";
}

int RunScript(GameSession& session, const RunOptions& options) {
    ScenarioRunner runner(session);
    const std::string first = options.scene;
    if (!first.empty() && first != "Splash" && first != "gallery") session.AddAdManager();
    if (!first.empty() && !session.Load(first)) {
        std::fprintf(stderr, "runway: no scene named '%s'\n", first.c_str());
        return 2;
    }
    const auto result = runner.RunFile(options.script);
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return 1;
    }
    std::printf("%s: %d commands passed\n", options.script.c_str(), result.linesRun);
    return 0;
}

} // namespace

int RunMain(int argc, char** argv) {
    RunOptions options;
    const ParseOutcome parsed = ParseCommandLine(argc, argv, options);
    if (!parsed.run) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }

    // A tour plays on a save of its own: a throwaway folder unless --data-dir names one.
    const bool tour = !options.tour.empty();
    std::filesystem::path throwaway;
    if (tour && options.dataDir.empty()) {
        throwaway = MakeThrowawayDataDir();
        if (throwaway.empty()) {
            std::fprintf(stderr, "runway: no temporary folder for the tour's save\n");
            return 1;
        }
        options.dataDir = throwaway.string();
    }
    struct RemoveAfter {
        std::filesystem::path dir;
        ~RemoveAfter() {
            std::error_code ec;
            if (!dir.empty()) std::filesystem::remove_all(dir, ec);
        }
    } removeThrowaway{throwaway};

    // The save: a real store in the data folder, except for headless scripts, which play
    // on a fresh in-memory store unless a data folder is named.
    std::unique_ptr<engine::IPreferences> store;
    std::filesystem::path dataDir, saveFile;
    if (options.headless && options.dataDir.empty()) {
        store = std::make_unique<engine::MemoryPreferences>();
    } else {
        const auto dir = platform::ResolveDataDir(options.dataDir);
        if (dir.path.empty()) {
            std::fprintf(stderr, "runway: %s; this run keeps nothing\n", dir.error.c_str());
            store = std::make_unique<engine::MemoryPreferences>();
        } else {
            dataDir = dir.path;
            engine::SqliteOptions sqlite;
            sqlite.path = engine::DataDir::SaveFile(dir.path);
            saveFile = sqlite.path;
            store = engine::SqlitePreferences::OpenOrRecover(sqlite).store;
        }
    }

    // Windowed runs follow the device clock; headless and screenshot runs use the
    // session's manual clock, started at the current time and moved by simulated frames.
    const platform::OsTimeZones timeZones;
    engine::SystemClock systemClock(timeZones);
    const bool simulated = options.headless || !options.screenshot.empty() || tour;
    SessionOptions session;
    session.preferences = store.get();
    session.clock = simulated ? nullptr : &systemClock;
    // A tour draws the same pictures every time.
    session.seed = options.seed.value_or(tour ? 1 : uint64_t(systemClock.UtcNowTicks()));
    session.verbose = options.verbose;
    session.ads = options.ads;
    // Saved looks go to the desktop's pictures folder, else the data folder.
    // A tour keeps everything it makes in its own folders.
    session.picturesDir = tour ? dataDir : platform::FindPicturesDir(dataDir);
    // Links open in the desktop's browser in a window; scripts and screenshots only record
    // them. --offline reports no network.
    platform::SystemBrowser systemBrowser;
    platform::HostReachability hostReachability;
    engine::FixedReachability noNetwork;
    noNetwork.value = engine::NetworkReachability::NotReachable;
    if (!simulated) session.browser = &systemBrowser;
    session.reachability = options.offline ? static_cast<engine::IReachability*>(&noNetwork)
                           : simulated     ? nullptr
                                           : &hostReachability;
    std::string assetsError;
    session.assetsDir = ResolveAssetsDir(options, &assetsError);
    // Analytics events go to a log in the data folder when there is one.
    std::unique_ptr<services::JsonLinesAnalytics> analytics;
    engine::IClock* eventClock = &systemClock;
    if (!dataDir.empty()) {
        analytics = std::make_unique<services::JsonLinesAnalytics>(
            dataDir / services::JsonLinesAnalytics::FileName,
            [&eventClock] { return eventClock->Now().ToIsoString(); });
        session.analytics = analytics.get();
    }
    // Reminders: the schedule kept in the data folder, shown on the desktop when due.
    platform::DesktopNotifier desktop;
    std::unique_ptr<services::FileNotifications> notifications;
    if (!dataDir.empty()) {
        notifications = std::make_unique<services::FileNotifications>(
            dataDir / services::FileNotifications::FileName, simulated ? nullptr : &desktop);
        session.notifications = notifications.get();
    }

    GameSession game(session);
    // After the session opens: it starts the match state at its defaults.
    if (options.mode) game::StaticVariableScript::CurrentMode = *options.mode;
    ApplyScreenOptions(options, game.Engine());
    if (game.ManualClock()) {
        game.ManualClock()->SetUtcTicks(systemClock.UtcNowTicks());
        eventClock = game.ManualClock();
    }

    if (options.headless) return RunScript(game, options);
    if (tour) return RunTourCommand(game, options, session.assetsDir, saveFile);
    // A script before a window or a screenshot plays the game to a state first (a popup
    // open, an item bought), then the run goes on from there.
    std::string firstScene = FirstScene(game, options);
    if (!options.script.empty()) {
        if (const int code = RunScript(game, options); code != 0) return code;
        firstScene.clear();  // keep the scene the script left
    }
    // The splash scene builds the ad manager; a run that starts elsewhere gets it here.
    if (firstScene != "Splash" && firstScene != "gallery") game.AddAdManager();

    if (session.assetsDir.empty()) {
        std::fprintf(stderr, "runway: %s\n", assetsError.c_str());
        return 1;
    }
    platform::SdlRunConfig config = MakeSdlRunConfig(options, session.assetsDir);
    if (game.ManualClock()) config.beforeFrame = [&game](double s) { game.ManualClock()->AdvanceSeconds(s); };
    platform::SdlRunner runner(config);
    return runner.Run(game.Engine(), firstScene);
}

} // namespace runway
