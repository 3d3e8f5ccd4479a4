#pragma once
#include <cstdint>
#include <string>

namespace game {

// How the reward fly-in pays out one amount: `iconCount` icons each credit `share` when
// they arrive, and `remainder` is credited at once, before any icon leaves. The shares
// and the remainder always add up to the amount.
//
//   amount >= 10   ten icons of amount / 10 (truncated), the rest as the remainder
//                  (1234: ten of 123, 4 at once; 19: ten of 1, 9 at once)
//   1 to 9         that many icons of 1, remainder 0
//   0              no icon, remainder 0
//
// The amount is a digit text (see RewardCalculateData); leading zeros are dropped first,
// so "007" splits as 7. A text that is not a number of digits ("", "-5", "12a") pays
// nothing: no icon and remainder "0".
struct RewardSplit {
    static constexpr int32_t MaxIcons = 10;

    int32_t iconCount = 0;
    std::string share = "0";
    std::string remainder = "0";

    static RewardSplit Split(const std::string& rewardamount);

    bool operator==(const RewardSplit&) const = default;
};

} // namespace game
