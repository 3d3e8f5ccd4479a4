// The match's rules as plain functions: tables of cases.
#include "game/match/MatchRules.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>

using namespace game::match_rules;

// A score of 1 is what a category's first item gives, so an outfit of nothing but starting items
// counts as zero worn. A negative entry is skipped, not subtracted: {-5, 2} still gives 1.
TEST(MatchRules, CountsOnlyEntriesScoringAboveOne) {
    EXPECT_EQ(CountWorn({}), 0);
    EXPECT_EQ(CountWorn({0, 1, 1, 0}), 0);
    EXPECT_EQ(CountWorn({2, 1, 8, 0, 32}), 3);
    EXPECT_EQ(CountWorn({-5, 2}), 1);
}

// The default minimums are 5 clothes and 3 makeup entries, both inclusive, so {5, 3} is the
// smallest look that passes. {0, 0} misses both and still reports the clothes.
TEST(MatchRules, ConfirmCheckDecidesOnClothesFirstThenMakeup) {
    struct Case {
        int clothing, makeup;
        ConfirmOutcome expected;
    } cases[] = {
        {4, 5, ConfirmOutcome::TooFewClothes}, // whatever the makeup
        {0, 0, ConfirmOutcome::TooFewClothes},
        {5, 3, ConfirmOutcome::Submit},
        {7, 5, ConfirmOutcome::Submit},
        {5, 2, ConfirmOutcome::TooLittleMakeup},
        {6, 0, ConfirmOutcome::TooLittleMakeup},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckLook(c.clothing, c.makeup), c.expected) << c.clothing << " clothes, " << c.makeup << " makeup";
    // The third argument is the clothing minimum and the fourth the makeup minimum; swapped, no
    // makeup against a minimum of 1 would fail.
    EXPECT_EQ(CheckLook(1, 0, 1, 0), ConfirmOutcome::Submit) << "the minimums are settings";
}

TEST(MatchRules, ATieWins) {
    EXPECT_TRUE(PlayerWins(50, 50));
    EXPECT_TRUE(PlayerWins(51, 50));
    EXPECT_FALSE(PlayerWins(49, 50));
    EXPECT_TRUE(PlayerWins(0, 0)) << "a fresh process plays for a required score of 0";
}

TEST(MatchRules, RivalSplitAlwaysAddsUpToTheTotal) {
    struct Case {
        // 50 over 3 gives 16 each, which makes 48, and leaves 2. With no points to share among, or
        // a negative total, the share is 0 and the remainder carries the whole total.
        int total, points, share, remainder;
    } cases[] = {
        {50, 3, 16, 2}, {50, 5, 10, 0}, {2, 5, 0, 2}, {0, 5, 0, 0}, {53, 0, 0, 53}, {-4, 3, 0, -4},
        {std::numeric_limits<int32_t>::max(), 7, std::numeric_limits<int32_t>::max() / 7, 1},
    };
    for (const Case& c : cases) {
        const RivalSplit split = SplitRivalScore(c.total, c.points);
        EXPECT_EQ(split.share, c.share) << c.total << " over " << c.points;
        EXPECT_EQ(split.remainder, c.remainder) << c.total << " over " << c.points;
        // The product is taken in 64 bits, so a wrong share near the int32 limit fails here and
        // does not overflow.
        EXPECT_EQ(int64_t(split.share) * std::max(c.points, 0) + split.remainder, c.total);
    }
}

TEST(MatchRules, MultiplierRestsTwiceOnTheLastCellAndOnceOnTheFirst) {
    auto walk = [](int length, int steps) {
        std::vector<int> visited;
        MultiplierCursor cursor;
        for (int i = 0; i < steps; ++i) {
            // The whole cursor is fed back because the counter alone is ambiguous: from 4 the next
            // step may stay on 4 or go down to 3.
            cursor = StepMultiplier(cursor, length);
            visited.push_back(cursor.counter);
        }
        return visited;
    };
    EXPECT_EQ(walk(5, 12), (std::vector<int>{1, 2, 3, 4, 4, 3, 2, 1, 0, 1, 2, 3}));
    EXPECT_EQ(walk(1, 4), (std::vector<int>{0, 0, 0, 0})) << "a single cell stays put";
    EXPECT_EQ(walk(2, 6), (std::vector<int>{1, 1, 0, 1, 1, 0}));
}

TEST(MatchRules, MultiplierValueAndReward) {
    const std::vector<int32_t> values{2, 3, 5};
    EXPECT_EQ(MultiplierAt(values, 2), 5);
    // An index outside the table yields 1, which leaves the reward unmultiplied.
    EXPECT_EQ(MultiplierAt(values, 3), 1);
    EXPECT_EQ(MultiplierAt(values, -1), 1);
    EXPECT_EQ(RewardPaid(40, 3), 120);
    EXPECT_EQ(RewardPaid(0, 5), 0);
    EXPECT_EQ(RewardPaid(std::numeric_limits<int32_t>::max() / 2, 5), std::numeric_limits<int32_t>::max())
        << "held at the wallet's limit, never wrapped into a debt";
}

TEST(MatchRules, RivalNameIsNeverThePlayersOwn) {
    // The draw first gives the player's own number, then another.
    std::deque<int> draws{4242, 4242, 1000};
    std::vector<std::pair<int, int>> ranges;
    auto draw = [&](int lo, int hi) {
        ranges.emplace_back(lo, hi);
        const int v = draws.front();
        draws.pop_front();
        return v;
    };
    EXPECT_EQ(RivalName("PLAYER_4242", draw), "PLAYER_1000");
    // Three draws show that both 4242s were rejected, not just the first.
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0], (std::pair{1000, 9999})) << "1000 to 9998, the upper bound excluded";
    draws = {4242};
    EXPECT_EQ(RivalName("", draw), "PLAYER_4242");
}

TEST(MatchRules, RivalNeverPicksACategorysFirstItem) {
    std::vector<std::pair<int, int>> ranges;
    auto draw = [&](int lo, int hi) {
        ranges.emplace_back(lo, hi);
        return lo;
    };
    // The stub returns the lowest value it is allowed, so a result of 1 proves that 0 is out of
    // reach.
    EXPECT_EQ(RivalItemPick(8, draw), 1);
    EXPECT_EQ(ranges.back(), (std::pair{1, 8}));
    EXPECT_EQ(RivalItemPick(1, draw), 0) << "a single item leaves no other choice";
    EXPECT_EQ(RivalItemPick(0, draw), 0);
}

TEST(MatchRules, PlayerTallyLastsUntilTheLastFlightLands) {
    // An empty look has its own value: the formula below would give 0.35 * -1 + 1.5 = 1.15.
    EXPECT_DOUBLE_EQ(PlayerTallySeconds(0), 1.0);
    EXPECT_DOUBLE_EQ(PlayerTallySeconds(1), 1.5);
    EXPECT_NEAR(PlayerTallySeconds(9), 0.35 * 8 + 1.5, 1e-9);
}
