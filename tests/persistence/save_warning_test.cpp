// The player is told once a run, in the game's own screens, when the save cannot be
// written: at start and when it happens mid-run.
#include "game/ui/SaveWarningScript.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/lib/GameSession.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"

namespace {

// A store whose reason for not keeping anything can appear at any moment, as a save file
// does that stops taking writes mid-run.
class FailingLater final : public engine::IPreferences {
public:
    std::string reason;
    engine::MemoryPreferences values;
    std::string GetString(const std::string& key) override { return values.GetString(key); }
    void SetString(const std::string& key, const std::string& value) override { values.SetString(key, value); }
    int32_t GetInt(const std::string& key, int32_t fallback) override { return values.GetInt(key, fallback); }
    void SetInt(const std::string& key, int32_t value) override { values.SetInt(key, value); }
    bool HasKey(const std::string& key) override { return values.HasKey(key); }
    void DeleteKey(const std::string& key) override { values.DeleteKey(key); }
    std::vector<std::string> Keys() override { return values.Keys(); }
    void Flush() override {}
    std::string NotKeptReason() const override { return reason; }
};

constexpr const char* Panel = "SaveWarningCanvas/Panel";
constexpr const char* Reason = "/data/RunwayDuel/save.db cannot be written: the disk is full";

struct SaveWarning : ::testing::Test {
    FailingLater store;
    runway::GameSession session{[this] {
        runway::SessionOptions options;
        options.preferences = &store;
        return options;
    }()};
    engine::CapturingLogSink log{session.Engine().GetLog()};

    bool Shown() {
        engine::Node* panel = session.Find(Panel);
        return panel && panel->ActiveInHierarchy();
    }
    int Lines() {
        const auto& entries = log.Entries();
        return int(std::count_if(entries.begin(), entries.end(), [](const engine::LogEntry& e) {
            return e.text.find("Progress will not be saved") != std::string::npos;
        }));
    }
};

TEST_F(SaveWarning, ASaveThatCannotBeWrittenIsToldOnceNamingTheFileAndWhy) {
    store.reason = Reason;
    ASSERT_TRUE(session.Load("MainMenu"));
    session.Step(2);
    ASSERT_TRUE(Shown());
    const std::string body = session.Find(std::string(Panel) + "/Card/Body")->GetComponent<engine::Text>()->text;
    EXPECT_NE(body.find("will not be saved"), std::string::npos) << body;
    EXPECT_NE(body.find(Reason), std::string::npos) << body;
    EXPECT_EQ(Lines(), 1);
    std::string error;
    ASSERT_TRUE(session.Tap(std::string(Panel) + "/Card/OkButton", &error)) << error;
    session.Step(1);
    EXPECT_FALSE(Shown());
    // Later scenes of the run stay quiet, and the game goes on.
    ASSERT_TRUE(session.Load("GamePlay"));
    session.Advance(1.0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Lines(), 1);
}

TEST_F(SaveWarning, ASaveThatStopsTakingWritesMidRunIsToldAtOnceAndOnlyThen) {
    ASSERT_TRUE(session.Load("GamePlay"));
    session.Advance(1.0);
    EXPECT_FALSE(Shown()) << "nothing to tell while the save is written";
    EXPECT_EQ(Lines(), 0);
    store.reason = Reason;
    session.Step(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Lines(), 1);
}

// A save that takes writes again (the lock is gone, the run's progress written back) no
// longer claims progress is lost: the panel goes, the log says so once, and a later
// failure is told again.
TEST_F(SaveWarning, ASaveThatTakesWritesAgainIsToldAndALaterFailureIsToldAfresh) {
    ASSERT_TRUE(session.Load("MainMenu"));
    session.Step(1);
    store.reason = Reason;
    session.Step(1);
    ASSERT_TRUE(Shown());
    store.reason.clear();
    session.Step(2);
    EXPECT_FALSE(Shown()) << "the panel goes without the player's OK";
    EXPECT_TRUE(log.Contains(game::SaveWarningScript::SavedAgainLine));
    ASSERT_TRUE(session.Load("GamePlay"));
    session.Step(2);
    EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                            [](const engine::LogEntry& e) { return e.text == game::SaveWarningScript::SavedAgainLine; }),
              1);
    store.reason = Reason;
    session.Step(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Lines(), 2);
}

} // namespace

// The warning is modal on every screen shape: its dim covers a tall phone edge to edge (no
// band to tap past it) and its card passes the layout check at each standard shape.
TEST_F(SaveWarning, TheWarningCoversEveryScreenShape) {
    store.reason = Reason;
    session.Engine().SetScreenPixels({1080, 2400});
    ASSERT_TRUE(session.Load("MainMenu"));
    session.Step(2);
    ASSERT_TRUE(Shown());
    for (engine::Vec2 edge : {engine::Vec2{0, 1190}, engine::Vec2{0, -1190}}) {
        const auto hit = engine::UiRaycast::Topmost(session.Engine(), edge);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->node->Path(), Panel) << "a tap at y " << edge.y << " passes the warning";
    }
    const engine::LayoutReport report = engine::LayoutCheck::RunAtAspects(
        session.Engine(), session.Engine().TextMeasurer(), [this] { session.Step(1); });
    EXPECT_TRUE(report.Ok()) << report.ToString();
}
