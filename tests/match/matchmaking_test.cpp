// The match popups on the main menu: the level label, the opponent search with its made-up
// rival, the mode roulette that sets the match's mode, and the Start button's timing.
#include "MatchFixture.h"
#include "engine/ui/Image.h"
#include "game/shell/profile/PlayerIconData.h"
#include "game/shell/profile/ProfileScripts.h"

#include <set>

using namespace matchtest;
using game::PopupControllerScript;
using game::StaticVariableScript;

namespace {

const std::string Single = std::string(Popups) + "SingleMatchPopup/InnerPanel/";
const std::string Versus = std::string(Popups) + "MatchPopup/Content/";

class Matchmaking : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        ASSERT_TRUE(h.Load("MainMenu"));
        ASSERT_TRUE(h.DismissLevelStart()) << h.lastError;
    }
    bool Shown(const std::string& path) { return h.Find(path) && h.Find(path)->ActiveInHierarchy(); }
    std::vector<int> LitCells(const std::string& roulette) {
        std::vector<int> lit;
        for (int i = 0; h.Find(roulette + "Mode" + std::to_string(i)); ++i)
            if (Shown(roulette + "Mode" + std::to_string(i) + "/Selected")) lit.push_back(i);
        return lit;
    }
};

} // namespace

TEST_F(Matchmaking, SinglePlayerRouletteSettlesOnTheModeItShowsBeforeStartAppears) {
    StaticVariableScript::CurrentMode = 99;
    const float headerY = h.Find("OverlayCanvas/Header")->Children()[0]->LocalPosition().y;
    PopupControllerScript::SingleMatchPanelOpen(4, 4);
    h.Step(2);
    EXPECT_EQ(h.Get<engine::Text>(Single + "Title")->text, "Level 5");
    // The panel grows in 0.35 s, then 35 steps of 0.1 s and a rest of 1 s.
    h.Advance(0.35 + 3.5 + 0.9);
    EXPECT_FALSE(Shown(Single + "ModeRoulette/StartButton")) << "not before the roulette settles";
    EXPECT_EQ(StaticVariableScript::CurrentMode, 99);
    EXPECT_EQ(LitCells(Single + "ModeRoulette/").size(), 1u);
    h.Advance(0.2);
    ASSERT_TRUE(Shown(Single + "ModeRoulette/StartButton"));
    const std::vector<int> lit = LitCells(Single + "ModeRoulette/");
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(StaticVariableScript::CurrentMode, lit[0]) << "the mode is set as the Start button pops in";
    EXPECT_FALSE(Shown(Single + "ModeRoulette/TutorialHand")) << "no main-menu tutorial in this build";
    EXPECT_GT(h.Find("OverlayCanvas/Header")->Children()[0]->LocalPosition().y, headerY)
        << "the header slid out of the way";
}

TEST_F(Matchmaking, VersusSearchFlicksPicturesNamesARivalThenRevealsAndSpins) {
    engine::Connection name = game::match_slots::GetPlayerName.Connect([] { return std::string("PLAYER_5000"); });
    PopupControllerScript::MatchMakingPanelOpen(0, 4);
    h.Step(2);
    EXPECT_EQ(h.Get<engine::Text>(Versus + "LevelText")->text, "Level 1");
    EXPECT_FALSE(Shown(Versus + "PlayerName"));
    EXPECT_FALSE(Shown(Versus + "OtherPlayerName"));
    EXPECT_EQ(h.Get<engine::Text>(Versus + "PlayerName/Name")->text, "PLAYER_5000");
    std::set<std::string> pictures;
    for (int i = 0; i < 30; ++i) {
        h.Advance(0.1);
        pictures.insert(h.Get<engine::Image>(Versus + "OtherPlayerImage")->sprite);
    }
    EXPECT_GT(pictures.size(), 2u) << "the search flicks through the pictures";
    EXPECT_EQ(StaticVariableScript::OtherPlayerName, "");
    h.Advance(0.4 + 0.6);
    const std::string rival = StaticVariableScript::OtherPlayerName;
    ASSERT_EQ(rival.size(), 11u);
    EXPECT_EQ(rival.rfind("PLAYER_", 0), 0u);
    const int number = std::stoi(rival.substr(7));
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9998);
    EXPECT_EQ(h.Get<engine::Text>(Versus + "OtherPlayerName/Name")->text, rival);
    // 1 s later the reveal shows the plates and starts the roulette.
    h.Advance(1.1);
    EXPECT_TRUE(Shown(Versus + "PlayerName"));
    EXPECT_TRUE(Shown(Versus + "OtherPlayerName"));
    ASSERT_TRUE(AdvanceUntil([&] { return Shown(Versus + "ModeRoulette/StartButton"); }, 6));
    EXPECT_EQ(LitCells(Versus + "ModeRoulette/"), std::vector<int>{StaticVariableScript::CurrentMode});
}

// The header and the bottom bar slide away as a match popup opens; a tap on them while
// they go used to put the store in the match popup's place, with no close button and
// no bar to leave it by.
TEST_F(Matchmaking, TheHeaderAndTheBarTakeNoTapsOnceAMatchPopupSendsThemAway) {
    const char* const leaving[] = {"OverlayCanvas/Header/CurrencyHeader/GemsCounter/GemsPlusButton",
                                   "OverlayCanvas/BottomBar/StoreTab"};
    for (const char* button : leaving) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(h.Load("MainMenu"));
        ASSERT_TRUE(h.DismissLevelStart()) << h.lastError;
        ASSERT_TRUE(Tap("Canvas/PlayButton"));
        ASSERT_TRUE(AdvanceUntil([&] { return h.Find(std::string(Popups) + "StartPopup") != nullptr; }, 3));
        h.Advance(0.5);
        ASSERT_TRUE(Tap(std::string(Popups) + "StartPopup/InnerPanel/MultiplayerButton"));
        h.Step(2);
        ASSERT_TRUE(Shown(std::string(Popups) + "MatchPopup"));
        Tap(button);  // still under the finger as it slides
        h.Advance(1.0);
        EXPECT_EQ(h.Find(std::string(Popups) + "StorePopup"), nullptr);
        EXPECT_TRUE(Shown(std::string(Popups) + "MatchPopup"));
    }
}

TEST(MatchmakingRival, IsNeverNamedAfterThePlayerEvenInThatPattern) {
    // The same seed draws the same name: name the player after it and draw again. One run
    // of the game at a time, as on a device.
    auto drawRival = [](const std::string* playerName) {
        runway::testing::Harness run;
        for (const std::string& key : MainMenuTutorialKeys) run.prefs().SetString(key, "1");
        EXPECT_TRUE(run.Load("MainMenu"));
        EXPECT_TRUE(run.DismissLevelStart()) << run.lastError;
        engine::Connection name;
        if (playerName)
            name = game::match_slots::GetPlayerName.Connect([playerName] { return *playerName; });
        PopupControllerScript::MatchMakingPanelOpen(0, 4);
        run.Advance(0.4 + 3.6);
        auto* label = run.Get<engine::Text>(Versus + "OtherPlayerName/Name");
        return label ? label->text : std::string();
    };
    const std::string first = drawRival(nullptr);
    ASSERT_EQ(first.rfind("PLAYER_", 0), 0u);
    ASSERT_EQ(drawRival(nullptr), first) << "the draw is seeded";
    const std::string again = drawRival(&first);
    EXPECT_NE(again, first);
    EXPECT_EQ(again.rfind("PLAYER_", 0), 0u);
}

TEST_F(Matchmaking, ThePlayersChosenAvatarShowsInTheMatchAndResultPopups) {
    game::AvatorScript::SetPlayerAvatorIcon(5);
    const std::string five = game::PlayerIconData::Shipped().GetPlayerIcon(5);
    PopupControllerScript::MatchMakingPanelOpen(0, 4);
    h.Step(2);
    EXPECT_EQ(h.Get<engine::Image>(Versus + "PlayerImage")->sprite, five);
    PopupControllerScript::WinPanelOpen(true, 4);
    h.Step(2);
    EXPECT_EQ(h.Get<engine::Image>(std::string(Popups) + "WinPopup/Content/PlayerSide/Icon")->sprite, five);
}
