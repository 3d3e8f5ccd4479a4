// The simulator against the real headless game: the same looks must score, decide and pay
// alike, and a simulator that disagrees must be caught and named.
#include "tools/runway-sim/lib/CrossCheck.h"
#include "tools/runway-sim/lib/SimContent.h"

#include <gtest/gtest.h>

namespace {

const std::string Assets = RUNWAY_SOURCE_DIR "/assets";

void Load(runway::sim::SimContent& content) {
    ASSERT_EQ(runway::sim::LoadSimContent(Assets, content).error, "");
}

} // namespace

TEST(CrossCheck, LooksPlayedThroughTheGameAgreeWithTheSimulator) {
    runway::sim::SimContent content;
    Load(content);
    // Six looks: single and versus alternate, every third pays through the rewarded ad.
    const runway::sim::CrossCheckResult result = runway::sim::RunCrossCheck(content, Assets, 6, 11);
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.looks, 6);
}

TEST(CrossCheck, ADifferentRewardOrScoreInTheSimulatorIsNamed) {
    {
        runway::sim::SimContent content;
        Load(content);
        for (game::LevelData& level : content.levels) level.WinReward = level.LoseReward = level.WinReward + 1;
        const runway::sim::CrossCheckResult result = runway::sim::RunCrossCheck(content, Assets, 1, 11);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find("look 1 ("), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("coins paid: the game paid"), std::string::npos) << result.message;
    }
    {
        runway::sim::SimContent content;
        Load(content);
        for (auto& mode : content.catalogue.Modes)
            for (auto& category : mode.CategoryData)
                for (auto& item : category.CategoryItem) item.ItemScore += 1;
        const runway::sim::CrossCheckResult result = runway::sim::RunCrossCheck(content, Assets, 1, 11);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find("score: the game counted"), std::string::npos) << result.message;
    }
}
