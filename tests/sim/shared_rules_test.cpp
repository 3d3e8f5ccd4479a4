// The rules the simulator shares with the game's components: a fault here is a fault in
// both, so the cases pin what the game does.
#include "game/economy/WalletRules.h"
#include "game/match/MatchRules.h"
#include "game/progression/ProgressionRules.h"
#include "game/wardrobe/WardrobeRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace mr = game::match_rules;
namespace wr = game::wardrobe_rules;

// The key is prefix, mode, category and item in that order: mode 2, category 3, item 4 ends in
// "234". A shared category writes 0 for the mode, giving "034", so all modes use one saved unlock.
TEST(WardrobeRules, UnlockKeysAreThePlainConcatenationWithSharedCategoriesUnderModeZero) {
    EXPECT_EQ(wr::UnlockKey("CategoryItemUnlockSaveString", 2, false, 3, 4), "CategoryItemUnlockSaveString234");
    EXPECT_EQ(wr::UnlockKey("CategoryItemUnlockSaveString", 2, true, 3, 4), "CategoryItemUnlockSaveString034");
    // The saved format has no separators: mode 1 category 12 and mode 11 category 2 meet.
    EXPECT_EQ(wr::UnlockKey("K", 1, false, 12, 3), wr::UnlockKey("K", 11, false, 2, 3));
}

TEST(WardrobeRules, AnItemIsUnlockedWhenSavedFreeOrUnlockedByAnAd) {
    game::CategoryItemDataScriptable item;
    // A default item has neither flag set, so each check below shows that one condition is enough
    // by itself.
    EXPECT_FALSE(wr::ItemUnlocked(item, false));
    EXPECT_TRUE(wr::ItemUnlocked(item, true));
    item.WatchAdItemUnlock = true;
    EXPECT_TRUE(wr::ItemUnlocked(item, false));
    item.WatchAdItemUnlock = false;
    item.UnlockedCheck = true;
    EXPECT_TRUE(wr::ItemUnlocked(item, false));
}

TEST(MatchRules, ALookScoresItsEntriesAboveZeroOnRealParts) {
    using E = game::CategoryDataStoreList;
    // Of the six entries only 5, 1 and 3 count, 9 in all. The -4 is skipped, not subtracted, and
    // the 9 is lost because its part is -1.
    EXPECT_EQ(mr::LookScore({E(0, 5), E(1, 0), E(-1, 9), E(2, 1)}, {E(0, 3), E(1, -4)}), 5 + 1 + 3);
    EXPECT_EQ(mr::LookScore({}, {}), 0);
}

TEST(MatchRules, TheRivalAlwaysTotalsTheRequiredScore) {
    // Includes totals smaller than the number of points, such as 1 over 5, and zero points, where
    // nothing can be divided.
    for (int32_t total : {0, 1, 4, 50, 378, 100000})
        for (int32_t points : {0, 1, 3, 5}) EXPECT_EQ(mr::RivalTotal(total, points), total) << total << "/" << points;
}

// The bar rests on its last cell for one extra step but not on the first, so a cycle takes 2 * 5 -
// 1 = 9 steps. Step 9 is back on cell 0 with value 2, and step 10 repeats step 1. A bar of one
// cell gives a cycle of 1.
TEST(MatchRules, TheBarAfterStepsWalksForwardRestsAndComesBack) {
    const std::vector<int32_t> bar = {2, 3, 5, 3, 7};
    // Cells visited from a fresh bar: 1 2 3 4 4 3 2 1 0 1 ...
    const int32_t expected[] = {3, 5, 3, 7, 7, 3, 5, 3, 2, 3};
    for (int32_t steps = 1; steps <= 10; ++steps) EXPECT_EQ(mr::MultiplierAfterSteps(bar, steps), expected[steps - 1]);
    EXPECT_EQ(mr::MultiplierCycleSteps(5), 9);
    EXPECT_EQ(mr::MultiplierAfterSteps(bar, 1), mr::MultiplierAfterSteps(bar, 1 + mr::MultiplierCycleSteps(5)));
    EXPECT_EQ(mr::MultiplierAfterSteps({4}, 3), 4);
    EXPECT_EQ(mr::MultiplierCycleSteps(1), 1);
}

TEST(MatchRules, TheOutcomeChoosesItsReward) {
    EXPECT_EQ(mr::OutcomeReward(true, 60, 15), 60);
    EXPECT_EQ(mr::OutcomeReward(false, 60, 15), 15);
}

TEST(WalletRules, TotalsStopAtTheInt32Limits) {
    // The plain sum would pass the limit by 4, so the total is held there and does not wrap to a
    // negative balance.
    EXPECT_EQ(game::wallet_rules::Credited(INT32_MAX - 1, 5), INT32_MAX);
    EXPECT_EQ(game::wallet_rules::Spent(INT32_MIN + 1, 5), INT32_MIN);
    EXPECT_EQ(game::wallet_rules::Credited(10, 5), 15);
    // A balance equal to the price is enough.
    EXPECT_TRUE(game::wallet_rules::CanAfford(100, 100));
    EXPECT_FALSE(game::wallet_rules::CanAfford(99, 100));
}

// The first argument is the level just won, the second the saved one. Winning 5 with 3 saved gives
// 4, a single step and not a jump to 6, and replaying level 2 leaves 3 as it was.
TEST(ProgressionRules, OnlyAWinAtTheSavedLevelOrBeyondAdvancesIt) {
    EXPECT_EQ(game::progression_rules::SavedLevelAfterWin(3, 3), 4);
    EXPECT_EQ(game::progression_rules::SavedLevelAfterWin(5, 3), 4);
    EXPECT_EQ(game::progression_rules::SavedLevelAfterWin(2, 3), 3);
}
