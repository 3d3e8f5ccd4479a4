/*
 * Splits an amount by text arithmetic, so it may have more digits than an integer type holds.
 */
#include "game/economy/RewardSplit.h"

#include "game/economy/RewardCalculateData.h"

namespace game {

RewardSplit RewardSplit::Split(const std::string& rewardamount) {
    using Calc = RewardCalculateData;
    if (rewardamount.empty() || !Calc::IsDigitText(rewardamount)) return {};
    const std::string amount = Calc::RemoveUnnecessaryZero(rewardamount);

    RewardSplit split;
    // Needs the zeros stripped first: the check compares lengths, so "007" would count as at least
    // "10".
    if (Calc::GreateNumberCheck(amount, "10")) {
        split.iconCount = MaxIcons;
        split.share = Calc::DivideValue(amount, MaxIcons);
        // The "10" must equal MaxIcons for the parts to add up: 57 gives share 5, and 57 - 50
        // leaves 7.
        split.remainder = Calc::SubtractCurrency(amount, Calc::multiply("10", split.share));
        return split;
    }
    // A single digit now: one icon per unit, each worth amount / amount = 1.
    const int32_t n = amount[0] - '0';
    if (n == 0) return {};
    split.iconCount = n;
    split.share = Calc::DivideValue(amount, n);
    split.remainder = Calc::SubtractCurrency(amount, Calc::multiply(amount, split.share));
    return split;
}

} // namespace game
