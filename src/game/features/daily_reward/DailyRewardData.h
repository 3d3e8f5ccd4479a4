#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

enum class RewardType : int32_t { Coin = 0, Gems = 1 };

// One reward of a calendar day.
struct RewardData {
    // Not read by the logic: RewardCallBack decides what is credited.
    RewardType rewardType = RewardType::Coin;
    // The label under the reward's icon on the day button.
    std::string RewardTitle;
    // The amount before the multiplier.
    int32_t Reward = 0;
    // Sprite name, on the day button and in the reward popup.
    std::string RewardIcon;
    // Grants the amount (bound to CoinAdd or GemsAdd of DailyRewardAddScript).
    std::function<void(int32_t)> RewardCallBack;
};

// One calendar day.
struct DailyRewardData {
    // Index into the day-button background arrays.
    int32_t BgSpriteIndex = 0;
    std::vector<RewardData> rewardData;
};

} // namespace game
