// The simulator's strategies and its stall report on small hand-made content, where every
// figure can be worked out by hand.
#include "SimFixture.h"
#include "tools/runway-sim/lib/SimReport.h"
#include "tools/runway-sim/lib/Simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace runway::sim;
using simtest::Category;
using simtest::Level;

namespace {

// The fixed seed makes every run repeat, and the defaults feed the expected figures below: 20
// players with at most 50 matches each give totals such as 20 * 49.
SimOptions Few(int32_t players = 20, int32_t matches = 50) {
    SimOptions options;
    options.players = players;
    options.maxMatches = matches;
    options.seed = 3;
    return options;
}

// Takes a pointer to member, so one helper adds up any int64_t counter over all levels of a run.
int64_t Total(const StrategyStats& run, int64_t LevelStats::*field) {
    int64_t sum = 0;
    for (const LevelStats& s : run.levels) sum += s.*field;
    return sum;
}

// Matches a substring of any line, so a false result means the text appears nowhere in the whole
// report.
bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

} // namespace

TEST(SimulatedLook, UntouchedCategoriesKeepItemZerosScoreAndWornItemsReplaceIt) {
    auto content = simtest::SmallContent();
    struct Case {
        std::vector<int32_t> clothing, makeup;
        int32_t score;
    };
    // An empty list and a -1 entry both leave a category on item zero. The second case wears item
    // 1 in the first category only, so it scores 10 + 2, plus 5 for the makeup: 17.
    for (const Case& c : {Case{{}, {}, 1 + 2 + 0}, Case{{1, -1}, {1}, 10 + 2 + 5}, Case{{0, 1}, {0}, 1 + 30 + 0}}) {
        Look look;
        look.clothing = c.clothing;
        look.makeup = c.makeup;
        EXPECT_EQ(ScoreOfLook(*content, look), c.score);
    }
}

TEST(SimulatedLook, ATieWinsAndTheAdMultipliesBothOutcomes) {
    auto content = simtest::SmallContent();
    Look look; // scores 3
    // The look scores 3, so a target of 3 is an exact tie and a target of 4 misses by one. The
    // other two figures are the pay for a win and for a loss.
    content->levels[0] = Level(3, 50, 20);
    content->levels[1] = Level(4, 50, 20);
    for (bool single : {true, false}) {
        const MatchOutcome tie = PlayLook(*content, look, 0, single, 0);
        EXPECT_TRUE(tie.won);
        EXPECT_EQ(tie.paid, 50);
        const MatchOutcome lost = PlayLook(*content, look, 1, single, 2);
        EXPECT_FALSE(lost.won);
        EXPECT_EQ(lost.paid, 20 * 4) << "two steps of a three-cell bar rest on the last cell";
        EXPECT_EQ(lost.adsWatched, 1);
    }
}

TEST(Strategies, TheFreePlayerNeverBuysAndStallsWhereTheFreeLookFallsShort) {
    auto content = simtest::SmallContent();
    const StrategyStats run = Simulate(*content, Strategy::Free, Few());
    EXPECT_EQ(Total(run, &LevelStats::coinsSpent), 0);
    EXPECT_EQ(run.levels[0].playersPassed, 20) << "17 beats 15";
    EXPECT_EQ(run.levels[1].playersPassed, 0) << "17 never reaches 40";
    // Each player spends one of the 50 matches winning level 1 and loses the other 49 here. The
    // two kinds are added because only their sum is fixed by hand.
    EXPECT_EQ(run.levels[1].singleMatches + run.levels[1].versusMatches, 20 * 49);
    EXPECT_EQ(run.playersFinished, 0);
}

TEST(Strategies, TheBuyerBuysOnceItCanAffordTheItemAndThenWins) {
    auto content = simtest::SmallContent();
    const StrategyStats run = Simulate(*content, Strategy::Buyer, Few());
    // Level 1 pays 50 and each loss at level 2 pays 20: 110 coins after the fourth match,
    // so the fifth buys the item and wins.
    EXPECT_EQ(run.levels[1].coinsSpent, 20 * 100);
    // Three losses and then the win; the first of the five matches counts under level 1.
    EXPECT_EQ(run.levels[1].singleMatches + run.levels[1].versusMatches, 20 * 4);
    EXPECT_EQ(run.playersFinished, 20);
    EXPECT_EQ(Total(run, &LevelStats::adsWatched), 0);
}

TEST(Strategies, TheAdWatcherWearsTheBestOfEveryCategoryAndMultipliesEveryReward) {
    auto content = simtest::SmallContent();
    const StrategyStats run = Simulate(*content, Strategy::Ads, Few());
    EXPECT_EQ(run.playersFinished, 20);
    EXPECT_EQ(Total(run, &LevelStats::coinsSpent), 0);
    // Level 2: one ad for the coin item, one for the reward.
    EXPECT_EQ(run.levels[1].adsWatched, 20 * 2);
    // The multiplier depends on where the bar stops, so only a range is certain: 20 wins of 50
    // coins, each paid between 2 and 4 times, give 2000 to 4000.
    EXPECT_GE(run.levels[0].coinsEarned, 20 * 50 * 2);
    EXPECT_LE(run.levels[0].coinsEarned, 20 * 50 * 4);
}

TEST(Strategies, ASharedCategoryBoughtInOneModeIsOwnedInEvery) {
    auto content = std::make_unique<SimContent>();
    game::CategoryDataContainerScriptable a, b;
    a.CategoryData = {Category(0, {{1}, {30, 60}}, /*shared=*/true), Category(1, {{1}, {2}})};
    b.CategoryData = {Category(0, {{1}, {30, 60}}, /*shared=*/true), Category(2, {{1}, {2}})};
    content->catalogue.Modes = {a, b};
    content->catalogue.Makeup.CategoryData = {Category(0, {{0}, {1}})};
    // Level 1 is won by any look and pays exactly the shared item's price of 60. The later levels
    // need 30, while the best look without that item scores 1 + 2 + 1 = 4, so it must count as
    // owned in whichever mode comes up.
    content->levels = {Level(1, 60, 60), Level(30, 10, 10), Level(30, 10, 10), Level(30, 10, 10)};
    content->multipliers = {1};
    // Must follow the edits to the catalogue, since the list of priced items checked next comes
    // from it.
    BuildTables(*content);
    EXPECT_EQ(content->priced.size(), 1u) << "one record for the shared item";
    const StrategyStats run = Simulate(*content, Strategy::Buyer, Few(10, 20));
    EXPECT_EQ(Total(run, &LevelStats::coinsSpent), 10 * 60) << "bought once, whatever the modes drawn";
    EXPECT_EQ(run.playersFinished, 10);
}

TEST(Stalls, ALevelTooHardAndAnItemNeverAffordableAreNamed) {
    auto content = simtest::SmallContent();
    // Category is used here only to make one item. Appended after items 0 and 1, it becomes number
    // 2, the number the report line below expects.
    content->catalogue.Makeup.CategoryData[0].CategoryItem.push_back(Category(0, {{50, 900000}}).CategoryItem[0]);
    BuildTables(*content);
    std::vector<StrategyStats> runs;
    for (Strategy s : AllStrategies) runs.push_back(Simulate(*content, s, Few()));
    // The first limit is the lowest acceptable share of wins, the second the most matches a player
    // may need before affording an item.
    const std::vector<std::string> stalls = FindStalls(*content, runs, {0.25, 40});
    EXPECT_TRUE(Mentions(stalls, "free: level 2 is won in 0 %")) << ::testing::PrintToString(stalls);
    // The report writes a range even when a single level is out of reach.
    EXPECT_TRUE(Mentions(stalls, "free: levels 3–3 are never reached"));
    EXPECT_TRUE(Mentions(stalls, "item makeup Cat0 2, 900000 coins: no strategy affords it"));
    EXPECT_FALSE(Mentions(stalls, "buyer")) << "the buyer wins every level";
    EXPECT_FALSE(Mentions(stalls, "Cat1 1")) << "the 100-coin item is affordable";
}

TEST(Stalls, AnItemAffordableOnlyLateIsAStallUnderATighterLimit) {
    auto content = simtest::SmallContent();
    std::vector<StrategyStats> runs;
    // The order of AllStrategies matters here: runs[0] is taken to be the free player.
    for (Strategy s : AllStrategies) runs.push_back(Simulate(*content, s, Few()));
    // The free player has 110 coins after four matches, the ad watcher 100 after two at most.
    EXPECT_TRUE(Mentions(FindStalls(*content, {runs[0]}, {0.0, 3}), "Cat1 1, 100 coins: first afforded after 4 matches (free)"));
    // The limit is inclusive: four matches pass under a limit of 4 and are a stall under 3.
    EXPECT_FALSE(Mentions(FindStalls(*content, {runs[0]}, {0.0, 4}), "Cat1 1"));
    // One strategy that affords the item in time is enough to clear it, even though the free
    // player still needs four matches.
    EXPECT_FALSE(Mentions(FindStalls(*content, runs, {0.0, 2}), "Cat1 1")) << "the ad watcher affords it in time";
}

TEST(Stalls, TheMedianCountsNeverAsLaterThanAnyMatch) {
    EXPECT_EQ(MedianAfford({}), -1);
    // Sorted with -1 last this is 3, 5, never, so the middle is 5. Sorting -1 as a plain number
    // would give 3.
    EXPECT_EQ(MedianAfford({5, -1, 3}), 5);
    EXPECT_EQ(MedianAfford({-1, -1, 3}), -1);
    // An even count takes the lower of the two middle values: 0, 2, 4, 9 gives 2, not an average
    // of 3.
    EXPECT_EQ(MedianAfford({0, 9, 2, 4}), 2);
}

TEST(Report, TheCsvHasARowPerStrategyAndLevelAndPerPricedItem) {
    auto content = simtest::SmallContent();
    std::vector<StrategyStats> runs;
    for (Strategy s : AllStrategies) runs.push_back(Simulate(*content, s, Few()));
    std::ostringstream levels, items, table;
    WriteLevelCsv(levels, *content, runs);
    WriteItemCsv(items, *content, runs);
    WriteTable(table, *content, runs);
    const std::string levelText = levels.str();
    // One header line, then three strategies times three levels: 10 line ends.
    EXPECT_EQ(std::count(levelText.begin(), levelText.end(), '\n'), 1 + 3 * 3);
    // Levels are numbered from 1 in the output, so this row belongs to levels[1], with its target
    // of 40 and its pay of 60 or 20.
    EXPECT_NE(levelText.find("buyer,2,40,60,20,20,20,"), std::string::npos) << levelText;
    EXPECT_NE(items.str().find("\"mode 0 Cat1 1\",CategoryItemUnlockSaveString011,coins,100,30,"), std::string::npos)
        << items.str();
    EXPECT_NE(table.str().find("| 2 | 40 | 60 / 20 | 0 / 0 |"), std::string::npos) << table.str();
}
