/*
 * Checks that the game's static play data starts at known defaults, that PlayDataSet writes the
 * three stakes and nothing else, and that the values are back at their defaults once a
 * ProcessStateScope has ended. The statics are shared by the whole process, so the order matters:
 * defaults are read before the first write, and the last checks run after the scope is gone.
 */
#include "game/persistence/StaticVariableScript.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"

using game::StaticVariableScript;

TEST(StaticVariableScriptTest, DefaultsAndPlayDataSet) {
    {
        // Lives in its own block so that it is destroyed before the checks at the end.
        engine::ProcessStateScope session;
        // A fresh process plays level 0, mode 0, alone, for nothing.
        EXPECT_EQ(StaticVariableScript::CurrentLevel, 0);
        EXPECT_EQ(StaticVariableScript::CurrentMode, 0);
        EXPECT_TRUE(StaticVariableScript::SinglePlayerCheck);
        EXPECT_EQ(StaticVariableScript::OtherPlayerName, "");
        EXPECT_EQ(StaticVariableScript::ScoreRequired, 0);
        EXPECT_EQ(StaticVariableScript::WinReward, 0);
        EXPECT_EQ(StaticVariableScript::LoseReward, 0);

        StaticVariableScript::CurrentLevel = 4;
        StaticVariableScript::PlayerScore = 12;
        StaticVariableScript::SinglePlayerCheck = false;
        StaticVariableScript::PlayDataSet(900, 250, 50);
        EXPECT_EQ(StaticVariableScript::ScoreRequired, 900);
        EXPECT_EQ(StaticVariableScript::WinReward, 250);
        EXPECT_EQ(StaticVariableScript::LoseReward, 50);
        // Nothing else moves.
        EXPECT_EQ(StaticVariableScript::CurrentLevel, 4);
        EXPECT_EQ(StaticVariableScript::PlayerScore, 12);
        EXPECT_FALSE(StaticVariableScript::SinglePlayerCheck);
    }
    // The session's end is the next one's fresh start.
    EXPECT_EQ(StaticVariableScript::CurrentLevel, 0);
    EXPECT_EQ(StaticVariableScript::PlayerScore, 0);
    EXPECT_TRUE(StaticVariableScript::SinglePlayerCheck);
    EXPECT_EQ(StaticVariableScript::ScoreRequired, 0);
}
