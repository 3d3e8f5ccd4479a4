#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/services/Browser.h"
#include "engine/services/DateTime.h"
#include "engine/services/Preferences.h"
#include "platform/os/OsTimeZones.h"
#include "services/ads/LocalAdSettings.h"

namespace engine {
class IPictureWriter;
}

namespace services {
class IAnalyticsService;
class RecordingAnalytics;
class INotificationService;
class MemoryNotifications;
} // namespace services

namespace runway {

struct SessionOptions {
    // The preferences store; an in-memory one when null.
    engine::IPreferences* preferences = nullptr;
    // The device clock; a ManualClock (moved by Step) when null.
    engine::IClock* clock = nullptr;
    // The link opener and the network reachability; the engine's recording opener and a
    // fixed "reachable" when null (tests never start a browser).
    engine::IBrowser* browser = nullptr;
    engine::IReachability* reachability = nullptr;
    // Where the analytics events go; an in-memory recorder when null.
    services::IAnalyticsService* analytics = nullptr;
    // The device's local notifications; an in-memory schedule when null.
    services::INotificationService* notifications = nullptr;
    uint64_t seed = 1;
    // Where assets/ is; empty means "find it" (next to the executable, then the source tree).
    std::string assetsDir;
    // Keeps the debug log on for the whole run (the splash scene turns it off otherwise).
    bool verbose = false;
    // The local ad network of the run; `ads.enabled` false runs without an ad manager.
    services::ads::LocalAdSettings ads;
    // Where saved pictures (a look to share) go. `pictures` when given; else, with a
    // folder, the software renderer's writer into it; else pictures are refused.
    engine::IPictureWriter* pictures = nullptr;
    std::filesystem::path picturesDir;
};

// One run of the game: the engine with its services, the game's scenes and templates
// registered, the save store bound to the preferences. The windowed runner, the
// headless script runner and the tests all play through this.
//
// A session owns the process-wide state (engine/core/ProcessState.h): it starts with every
// registered static at its start value and puts them all back when it ends (instances
// null, slots without answers, the match state at its defaults, the save store unbound),
// however the run ended. One session at a time; set statics (a mode for the match) after
// the session is made.
class GameSession {
public:
    explicit GameSession(SessionOptions options = {});
    ~GameSession();

    engine::Engine& Engine() { return *m_engine; }
    // The manual clock when the session made one (headless runs and tests), else null.
    engine::ManualClock* ManualClock() { return m_manualClock.get(); }
    engine::IPreferences& Preferences() { return *m_preferences; }
    services::IAnalyticsService& Analytics() { return *m_analytics; }
    // The session's own recorder when none was given (tests read the events there).
    services::RecordingAnalytics* RecordedAnalytics() { return m_ownedAnalytics.get(); }
    services::INotificationService& Notifications() { return *m_notifications; }
    // The session's own schedule when none was given.
    services::MemoryNotifications* MemoryNotifications() { return m_ownedNotifications.get(); }
    const SessionOptions& Options() const { return m_options; }

    // Fixed frame length for Step/Advance (simulated seconds).
    float frameDt = 1.0f / 60.0f;
    // Runs frames without drawing; the manual clock moves with them.
    void Step(int frames = 1);
    // Runs whole frames until `seconds` of simulated time have passed.
    void Advance(double seconds);
    // Loads a scene by name at the end of the next frame and runs that frame. False when
    // no scene has that name.
    bool Load(const std::string& scene);

    // A node by path from the active scene's root ("Canvas/Header/CoinText"); a path
    // starting with "DontDestroyOnLoad/" looks under the persistent root.
    engine::Node* Find(const std::string& path) const;
    // Where a tap on the node lands, in layout space: the centre of its rectangle.
    static engine::Vec2 TapPoint(const engine::Node& node);
    // Taps the node through the real pointer input (press frame, release frame).
    // Fails with a message when the node is missing, hidden or covered by another element.
    bool Tap(const std::string& path, std::string* error = nullptr);
    // Presses the pointer at `from`, moves it to `to` in equal steps, one a frame, over
    // `frames` frames (one at least) and releases it at `to`: frames + 2 frames in all.
    // Layout space, as TapPoint.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
    // The number of frames Drag takes to move over `seconds` (one at least).
    int FramesFor(double seconds) const;
    // Adds the run's persistent ad manager, for a run that starts past the splash scene
    // (which builds it otherwise). Nothing when ads are off or a manager exists.
    void AddAdManager();

private:
    // Stops the program when another session is still running.
    struct OneAtATime {
        OneAtATime();
        ~OneAtATime();
    };
    OneAtATime m_oneAtATime;
    // Opened before anything the session builds, closed after it is gone.
    engine::ProcessStateScope m_processState;
    SessionOptions m_options;
    std::unique_ptr<engine::IPreferences> m_ownedPreferences;
    // The system's zone rules, for the manual clock's named zones.
    platform::OsTimeZones m_timeZones;
    std::unique_ptr<engine::ManualClock> m_manualClock;
    engine::IPreferences* m_preferences = nullptr;
    std::unique_ptr<services::RecordingAnalytics> m_ownedAnalytics;
    services::IAnalyticsService* m_analytics = nullptr;
    std::unique_ptr<services::MemoryNotifications> m_ownedNotifications;
    services::INotificationService* m_notifications = nullptr;
    std::unique_ptr<engine::IPictureWriter> m_ownedPictures;
    std::unique_ptr<engine::Engine> m_engine;
};

// Registers every scene and template of the game on the engine.
void RegisterGameContent(engine::Engine& engine);

} // namespace runway
