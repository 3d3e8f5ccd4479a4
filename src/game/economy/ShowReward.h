#pragma once
#include <functional>
#include <string>
#include <utility>

namespace game {

// One reward to grant and show, made by the feature that pays it (daily reward, spin
// wheel) and handed to the reward presentation in a list.
struct ShowReward {
    // The amount.
    int Reward = 0;
    // Sprite asset name shown in the reward popup.
    std::string rewardIcon;
    // Grants the reward; called with Reward just before its popup opens. May be empty.
    std::function<void(int)> RewardCallBack;

    ShowReward() = default;
    ShowReward(int reward, std::string rewardicon, std::function<void(int)> rewardcallback)
        : Reward(reward), rewardIcon(std::move(rewardicon)), RewardCallBack(std::move(rewardcallback)) {}
};

} // namespace game
