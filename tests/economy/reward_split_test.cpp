/*
 * Checks how an amount in digit text is divided into icons, a share for each icon and a remainder.
 * A table pins the three fields separately, including zero and refused input. A second test puts
 * the parts back together with RewardCalculateData's addition and multiplication, so a fault in
 * either of those also shows up here.
 */
#include "game/economy/RewardCalculateData.h"
#include "game/economy/RewardSplit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using game::RewardCalculateData;
using game::RewardSplit;

namespace {

struct SplitCase {
    std::string amount;
    RewardSplit expected; // icons, share, remainder
};

// remainder + icons * share, as digit text.
std::string Total(const RewardSplit& s) {
    return RewardCalculateData::AddCurrency(
        s.remainder, RewardCalculateData::multiply(std::to_string(s.iconCount), s.share));
}

} // namespace

TEST(RewardSplitTest, SplitsIntoIconSharesAndARemainder) {
    const std::vector<SplitCase> cases = {
        {"0", {0, "0", "0"}},
        {"1", {1, "1", "0"}},
        {"3", {3, "1", "0"}},
        {"7", {7, "1", "0"}},
        {"9", {9, "1", "0"}},
        {"10", {10, "1", "0"}},
        {"19", {10, "1", "9"}},
        {"100", {10, "10", "0"}},
        {"1234", {10, "123", "4"}},
        {"2147483647", {10, "214748364", "7"}},
        {std::string(96, '9'), {10, std::string(95, '9'), "9"}},
        // Leading zeros do not change the amount.
        {"007", {7, "1", "0"}},
        {"0019", {10, "1", "9"}},
        {"000", {0, "0", "0"}},
        // Not an amount: nothing flies and nothing is credited.
        {"", {0, "0", "0"}},
        {"-5", {0, "0", "0"}},
        {"12a", {0, "0", "0"}},
        {" 7", {0, "0", "0"}},
    };
    for (const auto& c : cases) {
        const RewardSplit got = RewardSplit::Split(c.amount);
        EXPECT_EQ(got.iconCount, c.expected.iconCount) << c.amount;
        EXPECT_EQ(got.share, c.expected.share) << c.amount;
        EXPECT_EQ(got.remainder, c.expected.remainder) << c.amount;
    }
}

// From 10 up there are ten icons, the share is the amount without its last digit, and that digit
// is the remainder: 1234 = 10 * 123 + 4. Below 10, each icon carries 1.
TEST(RewardSplitTest, SharesAndRemainderAlwaysAddUpToTheAmount) {
    for (int amount = 0; amount <= 5000; ++amount) {
        const std::string text = std::to_string(amount);
        const RewardSplit s = RewardSplit::Split(text);
        EXPECT_EQ(Total(s), text);
        EXPECT_EQ(s.iconCount, amount >= 10 ? 10 : amount);
        EXPECT_LT(std::stoi(s.remainder), 10) << text;
    }
    // These amounts exceed int, so they are compared as text. 96 nines is the largest total
    // AddCurrency can rebuild.
    for (const std::string& big :
         {"1" + std::string(80, '0') + "7", std::string(96, '9'), std::string("90000000009")})
        EXPECT_EQ(Total(RewardSplit::Split(big)), big);
}
