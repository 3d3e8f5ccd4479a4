// Whole matches from the main menu back to it, single player and versus, won, lost and
// tied: the coins paid, the saved level and the match state each leaves.
#include "MatchFixture.h"
#include "game/features/tasks/TaskManagerScript.h"

#include <algorithm>

using namespace matchtest;
using game::StaticVariableScript;

namespace {

struct MatchCase {
    const char* name;
    bool single;
    // The required score relative to the look's score: below it, equal (a tie) or above.
    int requiredOverLook;
    bool wins;
};

class WholeMatch : public MatchFixture, public ::testing::WithParamInterface<MatchCase> {};

} // namespace

TEST_P(WholeMatch, PaysTheOutcomeAdvancesTheLevelOnlyOnAWinAndReturnsToTheMenu) {
    const MatchCase& c = GetParam();
    // A first run of the look tells its score as the tally counts it; the real match then
    // sets the required score around it.
    save.SetGameDataSaveInt(LevelKey, 2);
    StartMatch(c.single, 2, 0, 120, 40);
    Script(DressedLook);
    Script("preview\nconfirm");
    ASSERT_TRUE(AdvanceUntil([&] { return h.Find(ResultPath()) != nullptr; }, 40));
    const int look = StaticVariableScript::PlayerScore;
    ASSERT_GT(look, 0);

    game::CurrencyManagerScript::SetCoinSave(0);
    save.SetGameDataSaveInt(LevelKey, 2);
    game::TaskManagerScript::SetTaskLevelComplete(0);
    levelCompletes = taskCompletes = 0;
    SoundLog sounds;
    StartMatch(c.single, 2, look + c.requiredOverLook, 120, 40);
    EXPECT_EQ(StaticVariableScript::PlayerScore, 0);
    EXPECT_EQ(StaticVariableScript::OtherPlayerScore, 0);
    Script(DressedLook);
    Script("preview\nconfirm");
    Script(std::string("expect-result ") + (c.wins ? "win" : "lose"));

    EXPECT_EQ(StaticVariableScript::PlayerScore, look);
    if (c.single) {
        EXPECT_EQ(StaticVariableScript::OtherPlayerScore, 0) << "no rival in a single-player match";
    } else {
        EXPECT_EQ(StaticVariableScript::OtherPlayerScore, look + c.requiredOverLook);
        EXPECT_TRUE(StaticVariableScript::OtherPlayerName.rfind("PLAYER_", 0) == 0);
        EXPECT_EQ(h.Get<engine::Image>(ResultPath() + "/Content/OtherPlayerSide/Icon")->sprite, rivalPicture)
            << "the results show the rival the search found";
    }
    EXPECT_EQ(h.Find("WinParticle")->ActiveSelf(), c.wins);
    EXPECT_EQ(sounds.Count("LevelComplete"), c.wins ? 1 : 0);
    EXPECT_EQ(sounds.Count("LevelFailed"), c.wins ? 0 : 1);
    // The level and the task counter move when the results open, before any payment.
    EXPECT_EQ(save.GetGameDataSaveInt(LevelKey), c.wins ? 3 : 2);
    EXPECT_EQ(levelCompletes, c.wins ? 1 : 0);
    EXPECT_EQ(taskCompletes, c.wins ? 1 : 0);
    EXPECT_EQ(game::TaskManagerScript::GetTaskLevelComplete(), c.wins ? 1 : 0) << "the daily tasks count the win";
    EXPECT_EQ(h.Get<engine::Text>(ResultPath() + "/Content/RewardAmountText")->text, c.wins ? "+120" : "+40");

    SkipAndReturn();
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(Coins(), c.wins ? 120 : 40);
    // The match state stays for the next match to overwrite.
    EXPECT_EQ(StaticVariableScript::SinglePlayerCheck, c.single);
    EXPECT_EQ(StaticVariableScript::PlayerScore, look);
}

INSTANTIATE_TEST_SUITE_P(Matches, WholeMatch,
                         ::testing::Values(MatchCase{"SingleWon", true, -10, true},
                                           MatchCase{"SingleLost", true, 1, false},
                                           MatchCase{"SingleTie", true, 0, true},
                                           MatchCase{"VersusWon", false, -7, true},
                                           MatchCase{"VersusLost", false, 3, false},
                                           MatchCase{"VersusTie", false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedMatch, TheShippedVersusScriptPlaysAWholeMatch) {
    runway::testing::Harness h;
    runway::ScenarioRunner runner(h.session);
    const auto result = runner.RunFile(RUNWAY_SOURCE_DIR "/tests/scripts/versus_match.txt");
    EXPECT_TRUE(result.ok) << result.message;
}
