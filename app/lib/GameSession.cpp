/*
 * Sets up one run of the game and plays it frame by frame. The constructor takes the caller's
 * services or makes its own, builds the engine from them, binds them to the game's statics and
 * registers the content last. Loading, tapping, dragging and waiting all go through Step, which
 * alone ticks the engine, so simulated time moves only there. Because the statics are shared by
 * the process, just one session may live at a time.
 */
#include "app/lib/GameSession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/ui/UiRaycast.h"
#include "app/lib/CommandLine.h"
#include "app/lib/TapReach.h"
#include "game/persistence/BinaryData.h"
#include "game/shell/analytics/CustomAnaltyics.h"
#include "game/shell/notifications/LocalNotificationSystem.h"
#include "services/analytics/AnalyticsService.h"
#include "services/notifications/NotificationService.h"
#include "game/wardrobe/Catalogue.h"
#include "game/shell/SplashSceneScript.h"
#include "game/ads/ADManager.h"
#include "game/ads/ADManagerBuilder.h"
#include "platform/sdl2/SdlPictureWriter.h"

namespace runway {

namespace {
// Sessions share the game's statics (instances, slots, the save store's binding), so two
// at once would tear each other's state down.
int g_liveSessions = 0;
} // namespace

// The first session sees 0 and goes on; a second sees 1 and stops the program. As the session's
// first member this runs before the process state scope opens, so a second session ends before it
// can reset the statics of the first.
GameSession::OneAtATime::OneAtATime() {
    if (g_liveSessions++ == 0) return;
    std::fprintf(stderr, "GameSession: another session is still running; the game's process-wide state "
                         "allows one at a time, so end the first before making the next\n");
    std::abort();
}

// The first member is destroyed last, so the place is freed only after the process state scope has
// closed.
GameSession::OneAtATime::~OneAtATime() {
    --g_liveSessions;
}

// Services passed in the options are borrowed and must outlive the session. Those made here belong
// to members declared before m_engine, so they outlast the engine that uses them.
GameSession::GameSession(SessionOptions options) : m_options(std::move(options)) {
    m_preferences = m_options.preferences;
    if (!m_preferences) {
        m_ownedPreferences = std::make_unique<engine::MemoryPreferences>();
        m_preferences = m_ownedPreferences.get();
    }
    engine::IClock* clock = m_options.clock;
    if (!clock) {
        // The clock keeps a pointer to m_timeZones, which is declared earlier and so is destroyed
        // after it.
        m_manualClock = std::make_unique<engine::ManualClock>(&m_timeZones);
        clock = m_manualClock.get();
    }
    // Content is read from the same assets folder as the art.
    if (m_options.assetsDir.empty()) m_options.assetsDir = ResolveAssetsDir(RunOptions{});
    // A writer given by the caller wins over picturesDir. The fallback needs the assets folder, so
    // this has to follow its lookup above.
    engine::IPictureWriter* pictures = m_options.pictures;
    if (!pictures && !m_options.picturesDir.empty()) {
        m_ownedPictures = std::make_unique<platform::SdlPictureWriter>(m_options.assetsDir, m_options.picturesDir);
        pictures = m_ownedPictures.get();
    }
    engine::EngineServices services;
    services.pictures = pictures;
    services.preferences = m_preferences;
    services.clock = clock;
    services.browser = m_options.browser;
    services.reachability = m_options.reachability;
    services.seed = m_options.seed;
    m_engine = std::make_unique<engine::Engine>(services);
    // The save store reaches the preferences through a process-wide binding, held until
    // the session ends.
    game::BinaryData::BindPreferences(m_preferences);
    game::BinaryData::BindClock(clock);
    // The log belongs to the engine, so this binding can't move above the engine's creation.
    game::BinaryData::BindLog(&m_engine->GetLog());
    game::SplashSceneScript::KeepLogOn = m_options.verbose;
    m_analytics = m_options.analytics;
    if (!m_analytics) {
        m_ownedAnalytics = std::make_unique<services::RecordingAnalytics>();
        m_analytics = m_ownedAnalytics.get();
    }
    game::CustomAnaltyics::BindService(m_analytics);
    m_notifications = m_options.notifications;
    if (!m_notifications) {
        m_ownedNotifications = std::make_unique<services::MemoryNotifications>();
        m_notifications = m_ownedNotifications.get();
    }
    game::LocalNotificationSystem::BindService(m_notifications);
    game::Catalogue::SetAssetsDir(m_options.assetsDir);
    // These settings are process-wide, not the session's own, and take the assets folder after it
    // was resolved, not as the caller gave it.
    game::AdRunSettings& ads = game::AdRunSettings::Current();
    ads.network = m_options.ads;
    ads.assetsDir = m_options.assetsDir;
    RegisterGameContent(*m_engine);
}

GameSession::~GameSession() {
    // The scene's teardown still reaches the bound store; the process state is reset once
    // the members are gone.
    m_engine.reset();
}

// A second call does nothing while a manager exists. The new one goes under the persistent root
// rather than into the active scene.
void GameSession::AddAdManager() {
    if (game::ADManager::Instance) return;
    game::BuildRunADManager(m_engine->PersistentRoot(), *m_engine, game::SplashSceneScript::KeepLogOn);
}

void GameSession::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the tick, so the frame sees its own time. A clock supplied by the
        // caller is not moved.
        if (m_manualClock) m_manualClock->AdvanceSeconds(frameDt);
        m_engine->Tick(frameDt);
    }
}

void GameSession::Advance(double seconds) {
    // Elapsed engine time decides the end, not a frame count, and the unscaled time keeps the
    // game's time scale out of it. Only whole frames run: 0.02 seconds at 60 frames a second takes
    // 2.
    const double start = m_engine->GetTime().unscaledTime;
    // A small tolerance so 1.0 s at 60 fps is 60 frames, not 61.
    while (m_engine->GetTime().unscaledTime - start < seconds - 1e-6) Step(1);
}

bool GameSession::Load(const std::string& scene) {
    // An unknown name returns before Step, so no frame passes.
    if (!m_engine->Scenes().LoadScene(scene)) return false;
    Step(1);
    return true;
}

engine::Node* GameSession::Find(const std::string& path) const {
    static const std::string persistent = "DontDestroyOnLoad/";
    // The rfind call with position 0 tests only the start of the path. "DontDestroyOnLoad/Ads"
    // becomes "Ads" under the persistent root.
    if (path.rfind(persistent, 0) == 0) return m_engine->PersistentRoot().Find(path.substr(persistent.size()));
    auto* scene = m_engine->Scenes().ActiveScene();
    return scene ? scene->Find(path) : nullptr;
}

engine::Vec2 GameSession::TapPoint(const engine::Node& node) {
    return tap_reach::CentreOf(node);
}

// A node counts as its own ancestor here, and a null node gives false.
static bool IsSelfOrAncestor(const engine::Node* ancestor, const engine::Node* node) {
    for (; node; node = node->Parent())
        if (node == ancestor) return true;
    return false;
}

// Every check comes before the press, so a failed tap never leaves the pointer down. It may still
// have scrolled a list and run one frame.
bool GameSession::Tap(const std::string& path, std::string* error) {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    engine::Node* node = Find(path);
    if (!node) return fail("no node at '" + path + "'");
    if (!node->ActiveInHierarchy()) return fail("'" + path + "' is hidden");
    // A person scrolls an item into view before touching it; one frame lets the list settle.
    if (!tap_reach::WhyUnreachable(*m_engine, *node, TapPoint(*node)).empty() && tap_reach::ScrollIntoView(*node)) Step(1);
    // Taken again because scrolling may have moved the node since the first check.
    const engine::Vec2 point = TapPoint(*node);
    if (std::string why = tap_reach::WhyUnreachable(*m_engine, *node, point); !why.empty()) return fail(why);
    const auto top = engine::UiRaycast::Topmost(*m_engine, point);
    engine::Node* hit = top ? top->node : nullptr;
    // Either direction of kinship is accepted: the topmost element may be a label inside the
    // wanted button or a parent that holds the wanted node. Only an unrelated element counts as a
    // cover, and finding none at all does not stop the tap.
    if (hit && !IsSelfOrAncestor(node, hit) && !IsSelfOrAncestor(hit, node))
        return fail("'" + path + "' is covered by '" + hit->Path() + "'");
    auto& input = m_engine->GetInput();
    input.FeedDown(point);
    // Press and release are fed in separate frames, so the game gets a frame with the pointer
    // down.
    Step(1);
    input.FeedUp(point);
    Step(1);
    return true;
}

void GameSession::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    // With 0 frames the loop would not run and the pointer would be released without having moved.
    frames = std::max(1, frames);
    auto& input = m_engine->GetInput();
    input.FeedDown(from);
    Step(1);
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last move land on the target: from x 0 to 100 in 4 frames
        // gives 25, 50, 75 and 100.
        const float t = float(i) / float(frames);
        input.FeedMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Step(1);
    }
    input.FeedUp(to);
    Step(1);
}

int GameSession::FramesFor(double seconds) const {
    // Rounds to the nearest frame, unlike Advance, which rounds up. At 60 frames a second, 0.004
    // seconds is 0.24 of a frame, rounds to 0 and is raised to 1. As the divisor, frameDt must not
    // be zero.
    return std::max(1, int(std::lround(seconds / frameDt)));
}

} // namespace runway
