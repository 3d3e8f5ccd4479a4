#pragma once
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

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
// A folder of the test's own for the pictures it saves (a look): made by the first save,
// removed with the harness.
struct TempPicturesDir {
    TempPicturesDir() {
        static int made = 0;
        path = std::filesystem::temp_directory_path() /
               ("runway-pictures-" + std::to_string(std::random_device{}()) + "-" + std::to_string(++made));
    }
    ~TempPicturesDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempPicturesDir(const TempPicturesDir&) = delete;
    TempPicturesDir& operator=(const TempPicturesDir&) = delete;
    std::filesystem::path path;
};

// Built before the session and destroyed after it: the session's teardown still writes.
struct HarnessStore {
    engine::MemoryPreferences store;
    TempPicturesDir pictures;
};

class Harness : private HarnessStore {
public:
    explicit Harness(uint64_t seed = 1) : session(MakeOptions(seed)), log(session.Engine().GetLog()) {}

    GameSession session;
    engine::MemoryPreferences& prefs() { return store; }
    // Where this harness's saved pictures go.
    const std::filesystem::path& PicturesDir() const { return pictures.path; }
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
    // The main menu glides to the saved level and opens its level-start popup by itself
    // about a second after it loads, over the menu's own buttons. This waits for that
    // popup (up to 2 s), closes it and lets its background fade. False, with the reason in
    // `lastError`, when none came (every level won, or not the main menu).
    bool DismissLevelStart() {
        static const std::string popup = "PopupCanvas/BgPanel/StartPopup";
        for (int frame = 0; frame < 120 && !Find(popup); ++frame) Step(1);
        if (!Find(popup)) {
            lastError = "no level-start popup opened";
            return false;
        }
        Advance(0.5); // its panel grows in
        if (!Tap(popup + "/InnerPanel/CloseButton")) return false;
        Advance(0.5);
        if (Find(popup)) {
            lastError = "the level-start popup did not close";
            return false;
        }
        return true;
    }
    // The layout check over everything on screen now: overflowing text, small tap
    // targets, elements off screen, overlapping buttons.
    // Runs on each standard screen shape (9:16, 9:19.5, 9:20, 3:4), a frame on each first.
    engine::LayoutReport CheckLayout(const engine::LayoutCheckOptions& options = {}) {
        return CheckLayout(Engine().TextMeasurer(), options);
    }
    engine::LayoutReport CheckLayout(engine::ITextMeasurer& measurer, const engine::LayoutCheckOptions& options = {}) {
        return engine::LayoutCheck::RunAtAspects(Engine(), measurer, [this] { Step(1); }, options);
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
        o.picturesDir = pictures.path;
        return o;
    }
};

} // namespace runway::testing
