// The level list and the level-start popup: their texts and marks, the scroll position,
// what their buttons put into the match state and which match popup they open.
#include "ProgressionFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/popups/LevelButtonScript.h"
#include "game/progression/popups/LevelPopup.h"
#include "game/progression/LevelContent.h"
#include "game/ui/PopupInterfaces.h"
#include "game/ui/PopupPaths.h"
#include "services/analytics/AnalyticsService.h"

#include <vector>

using namespace progressiontest;

namespace {

// Stands in for the match popups another part builds; records what it was opened with.
struct MatchPopupStandIn : game::Popup, game::ISingleMatchPopup, game::IMatchPopup {
    // Static because the popup is created inside the engine and the tests hold no pointer to it.
    // It outlives each test, so it has to be cleared before use.
    static inline std::vector<std::string> calls;
    // The prefix tells which interface was called and the number which level index was passed, so
    // opening level 2 alone records "single 2".
    void SingleMatchPanelOpen(int currentlevel) override { calls.push_back("single " + std::to_string(currentlevel)); }
    void MatchPopupPanelOpen(int currentlevel) override { calls.push_back("versus " + std::to_string(currentlevel)); }
};

// Both paths get the same node, whose component implements both interfaces. The recorded prefix
// therefore shows which method the game chose, not which path it loaded. Call this before a start
// button is tapped.
void RegisterMatchStandIns(engine::Engine& engine) {
    for (const char* path : {game::popup_paths::SingleMatchPopup, game::popup_paths::MatchPopup})
        engine.GetResources().Register(path, [](engine::Engine&) {
            auto root = engine::Node::Create("MatchStandIn");
            root->size = {engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};
            root->AddComponent<MatchPopupStandIn>();
            return root;
        });
}

class LevelPopups : public ProgressionFixture {
protected:
    // Drops calls recorded by an earlier test in the same process.
    void SetUp() override {
        ProgressionFixture::SetUp();
        MatchPopupStandIn::calls.clear();
    }
    // The list's buttons in sibling order (top of the list first).
    std::vector<game::LevelButtonScript*> ListButtons() {
        std::vector<game::LevelButtonScript*> out;
        // Returns an empty list when the popup is not on screen; the test of the marks catches
        // that by comparing the size with the marker count.
        engine::Node* content = h.Find("PopupCanvas/BgPanel/LevelPopup/InnerPanel/LevelList/Content");
        if (!content) return out;
        for (const auto& child : content->Children())
            if (auto* b = child->GetComponent<game::LevelButtonScript>()) out.push_back(b);
        return out;
    }
    // The list button must not be covered, so tests that have waited for the start popup close it
    // first. An ASSERT in here ends only this helper, not the test that called it.
    void OpenList() {
        ASSERT_TRUE(h.Tap("Canvas/LevelListButton")) << h.lastError;
        h.Advance(0.5);
        ASSERT_NE(LevelPopup(), nullptr);
    }
    // The start popup must be open: the component found is used without a null check.
    std::string StartText(const std::string& label) {
        return h.Get<engine::Text>("PopupCanvas/BgPanel/StartPopup/InnerPanel/" + label)->text;
    }
};

} // namespace

// Level 5 is saved, so the list must show all three states: won below 5, current at 5, locked
// above it.
TEST_F(LevelPopups, ListMarksCompletedCurrentAndLockedLevelsLastLevelFirst) {
    StartMenuAt(5);
    SettleStart();
    CloseStartPopup();
    OpenList();
    const std::vector<game::LevelButtonScript*> buttons = ListButtons();
    const int total = MarkerCount();
    ASSERT_EQ(int(buttons.size()), total);
    const auto& cities = game::LevelContent::Instance().Data().cities.CityName;
    for (int row = 0; row < total; ++row) {
        game::LevelButtonScript& b = *buttons[size_t(row)];
        // Rows run from the last level down. With 40 markers row 0 is index 39, labelled "Level
        // 40", and the current level 5 sits in row 34.
        const int level = total - 1 - row;
        SCOPED_TRACE("level index " + std::to_string(level));
        EXPECT_EQ(b.Level, level);
        EXPECT_EQ(b.LevelText->text, "Level " + std::to_string(level + 1));
        // City names start again when they run out: with 12 names, level index 14 would show the
        // name at index 2. This must hold by level and not by row, although the list is in reverse
        // order.
        EXPECT_EQ(b.CityNameText->text, cities[size_t(level) % cities.size()]);
        // A locked level shows neither flag nor tick and cannot be pressed; the current level is
        // the only one with a pressable button.
        EXPECT_EQ(b.GreenFlag->ActiveSelf(), level < 5);
        EXPECT_EQ(b.TickObject->ActiveSelf(), level == 5);
        EXPECT_EQ(b.LevelButton->interactable, level == 5);
        EXPECT_FALSE(b.CharacterImage->sprite.empty());
    }
    // The expected position is (5 - 1) / (total - 1), so with 40 levels 4 / 39, about 0.103.
    EXPECT_FLOAT_EQ(h.Get<engine::ScrollView>("PopupCanvas/BgPanel/LevelPopup/InnerPanel/LevelList")
                        ->normalizedPosition.y,
                    4.f / float(total - 1));
}

// The saved level equals the marker count, one past the last index. No button is then the current
// one, and each level counts as won.
TEST_F(LevelPopups, EveryLevelWonListsOnlyGreenFlagsAndNothingPressable) {
    StartMenuAt(int(game::LevelContent::Instance().Data().map.Markers.size()));
    OpenList();
    for (game::LevelButtonScript* b : ListButtons()) {
        EXPECT_TRUE(b->GreenFlag->ActiveSelf()) << b->Level;
        EXPECT_FALSE(b->TickObject->ActiveSelf()) << b->Level;
        EXPECT_FALSE(b->LevelButton->interactable) << b->Level;
    }
}

TEST(LevelListScroll, PositionIsTheLevelBeforeOverTheLastIndexClamped) {
    struct Case {
        int level, total;
        float expected;
    };
    // Level 5 of 10 gives (5 - 1) / (10 - 1) = 4/9. Level 0 would give -1/9 and is held at 0;
    // level 12 would give 11/9 and is held at 1. With one level the last index is 0, so the
    // division must be avoided; that case and an empty list both expect 0.
    for (Case c : {Case{0, 10, 0}, Case{1, 10, 0}, Case{5, 10, 4.f / 9}, Case{10, 10, 1}, Case{12, 10, 1},
                   Case{0, 1, 0}, Case{3, 0, 0}}) {
        EXPECT_FLOAT_EQ(game::LevelPopup::ScrollPositionFor(c.level, c.total), c.expected)
            << c.level << " of " << c.total;
    }
}

// Covers the way from the list back to the map: the tap selects the map tab and starts a glide,
// and the start popup opens once the glide is over.
TEST_F(LevelPopups, CurrentLevelsButtonSelectsTheMapAndGlidesToItsPopup) {
    StartMenuAt(9);
    SettleStart();
    CloseStartPopup();
    OpenList();
    // Pan away first, so the glide has somewhere to go.
    Camera()->Cam->GetNode()->SetWorldPosition({0, 0, 0});
    // Button nodes are named by the zero-based index, while the popup's text counts from one, so
    // LevelButton9 leads to "10".
    ASSERT_TRUE(h.Tap("PopupCanvas/BgPanel/LevelPopup/InnerPanel/LevelList/Content/LevelButton9")) << h.lastError;
    // Two frames are enough for the glide to begin but not to end, which is the only time the
    // moving flag can be seen set.
    h.Step(2);
    EXPECT_TRUE(Camera()->AutoCameraMoveCheck);
    EXPECT_TRUE(h.Find("OverlayCanvas/BottomBar/MapTab/Selected")->ActiveSelf());
    h.Advance(1.3);
    ASSERT_TRUE(StartPopupOpen());
    EXPECT_EQ(StartText("LevelText"), "10");
}

// Both buttons run through the same steps and must differ only in the kind of match, the popup
// method called and the analytics event.
TEST_F(LevelPopups, StartPopupShowsTheNumberAloneAndBothButtonsFillTheMatchState) {
    RegisterMatchStandIns(h.Engine());
    const auto& data = game::LevelContent::Instance().Data().levels.levelData;
    struct Case {
        const char* button;
        bool single;
        const char* call;
        const char* event;
    };
    for (Case c : {Case{"SinglePlayerButton", true, "single 2", "mode_0_levelStart_2_singple_player"},
                   Case{"MultiplayerButton", false, "versus 2", "mode_0_levelStart_2_multi_player"}}) {
        SCOPED_TRACE(c.button);
        // The second pass would otherwise still hold the first pass's "single 2" and fail the
        // comparison of the whole list.
        MatchPopupStandIn::calls.clear();
        // Neither the kind nor the level's values yet: the button must set them all.
        game::StaticVariableScript::PlayDataSet(-1, -1, -1);
        game::StaticVariableScript::SinglePlayerCheck = !c.single;
        StartMenuAt(2);
        SettleStart();
        ASSERT_TRUE(StartPopupOpen());
        // The popup shows 3 for level index 2, while the match popup and the event are given the
        // index itself.
        EXPECT_EQ(StartText("LevelText"), "3");
        ASSERT_TRUE(h.Tap(std::string("PopupCanvas/BgPanel/StartPopup/InnerPanel/") + c.button)) << h.lastError;
        // The match state is checked before time moves on, so it has to be filled by the tap
        // itself and not later by the popup that opens.
        EXPECT_EQ(game::StaticVariableScript::SinglePlayerCheck, c.single);
        EXPECT_EQ(game::StaticVariableScript::ScoreRequired, data[2].ScoreRequired);
        EXPECT_EQ(game::StaticVariableScript::WinReward, data[2].WinReward);
        EXPECT_EQ(game::StaticVariableScript::LoseReward, data[2].LoseReward);
        h.Advance(0.5);
        // Comparing the whole list also fails if the popup was opened twice or the other method
        // was called too.
        ASSERT_EQ(MatchPopupStandIn::calls, std::vector<std::string>{c.call});
        EXPECT_EQ(game::PopupControllerScript::Instance->MainCanvas->sortingOrder, 4);
        EXPECT_FALSE(StartPopupOpen()) << "the match popup replaces the start popup";
        ASSERT_NE(h.session.RecordedAnalytics(), nullptr);
        const auto& events = h.session.RecordedAnalytics()->events;
        ASSERT_FALSE(events.empty());
        // Only the newest event counts, as earlier steps may have recorded others. The text is
        // matched exactly, spelling included. The extra parentheses keep the macro from splitting
        // the braces at their commas.
        EXPECT_EQ(events.back(), (services::AnalyticsEvent{"", "progression", "start", c.event}));
    }
}

TEST_F(LevelPopups, WithoutTheMatchPopupsAStartButtonSaysSoAndStartsNothing) {
    // Must come before the tap, so that the lookup of the single match popup finds nothing.
    h.Engine().GetResources().Unregister("Popups/SingleMatchPopup");
    StartMenuAt(0);
    SettleStart();
    ASSERT_TRUE(h.Tap("PopupCanvas/BgPanel/StartPopup/InnerPanel/SinglePlayerButton")) << h.lastError;
    h.Advance(0.5);
    EXPECT_TRUE(h.log.Contains("Popups/SingleMatchPopup is not in this build: no match starts"));
    EXPECT_TRUE(StartPopupOpen()) << "the start popup stays, so the player is not left on a dimmed screen";
}

// Level 3 replayed with 7 saved leaves 7. A win at 9 with 7 saved gives 8, not 10: the saved level
// moves by one, whatever level was played.
TEST(LevelComplete, AdvancesOnlyAWinAtOrBeyondTheSavedLevel) {
    // No scene is loaded, since LevelComplete is static and is driven here by the saved level and
    // CurrentLevel alone.
    runway::testing::Harness h;
    struct Case {
        int saved, played, after;
    };
    for (Case c : {Case{0, 0, 1}, Case{7, 7, 8}, Case{7, 3, 7}, Case{7, 9, 8}}) {
        game::LevelManagerScript::SetCurrentLevel(c.saved);
        game::StaticVariableScript::CurrentLevel = c.played;
        game::LevelManagerScript::LevelComplete();
        EXPECT_EQ(game::LevelManagerScript::GetCurrentLevel(), c.after) << c.saved << " played " << c.played;
    }
}
