#pragma once
#include <sstream>
#include <string>

#include "app/lib/GameSession.h"
#include "app/lib/ScenarioRunner.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/services/Log.h"

namespace runway::testing {

// The real game on the headless backend: an in-memory preferences store, a manual clock
// and a fixed seed, frames at 60 per second. Everything a scenario test needs:
//
//   Harness h;                       // every scene and template of the game registered
//   h.Load("MainMenu");
//   h.Advance(1.0);
//   ASSERT_TRUE(h.Tap("Canvas/BottomBar/MapTab"));
//   auto* label = h.Get<engine::Text>("Canvas/Header/CoinText");
//   EXPECT_TRUE(h.log.Contains("..."));
// Built before the session and destroyed after it: the session's teardown still writes.
struct HarnessStore {
    engine::MemoryPreferences store;
};

class Harness : private HarnessStore {
public:
    explicit Harness(uint64_t seed = 1) : session(MakeOptions(seed)), log(session.Engine().GetLog()) {}

    GameSession session;
    engine::MemoryPreferences& prefs() { return store; }
    engine::CapturingLogSink log;

    engine::Engine& Engine() { return session.Engine(); }
    engine::ManualClock& Clock() { return *session.ManualClock(); }

    bool Load(const std::string& scene) { return session.Load(scene); }
    void Step(int frames = 1) { session.Step(frames); }
    void Advance(double seconds) { session.Advance(seconds); }
    engine::Node* Find(const std::string& path) const { return session.Find(path); }
    template <class T>
    T* Get(const std::string& path) const {
        engine::Node* n = Find(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    // Taps through the real pointer and ray cast; the reason lands in `lastError`.
    bool Tap(const std::string& path) { return session.Tap(path, &lastError); }
    // Presses and releases the pointer at a layout point, whatever is (or is not) there.
    void TapAt(engine::Vec2 point) {
        Engine().GetInput().FeedDown(point);
        Step(1);
        Engine().GetInput().FeedUp(point);
        Step(1);
    }
    // The layout check over everything on screen now: overflowing text, small tap
    // targets, elements off screen, overlapping buttons.
    engine::LayoutReport CheckLayout(const engine::LayoutCheckOptions& options = {}) {
        return engine::LayoutCheck::Run(Engine(), options);
    }
    // Runs a scenario script given as text; returns "" or the failure message.
    std::string Script(const std::string& text) {
        ScenarioRunner runner(session);
        std::istringstream in(text);
        auto result = runner.Run(in, "inline");
        return result.ok ? "" : result.message;
    }

    std::string lastError;

private:
    SessionOptions MakeOptions(uint64_t seed) {
        SessionOptions o;
        o.preferences = &store;
        o.seed = seed;
        return o;
    }
};

} // namespace runway::testing
