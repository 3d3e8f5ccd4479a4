#pragma once
#include "engine/core/Signal.h"
#include "game/economy/ShowReward.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// One sector's reward.
struct SpinWheelReward {
    std::string RewardTitle;
    int32_t Reward = 0;
    std::string RewardIcon;
    // Grants the amount (bound to CoinRewardAdd or GemsRewardAdd of SpinWheelRewardShowScript).
    std::function<void(int32_t)> RewardCallBack;
};

enum class SpinDir : int32_t { Counter = 0, ClockWise = 1 };

// The wheel's scene events. The scene connects each to the operation that answers it.
struct EventClass {
    engine::Signal<void()> SpinWheelPointerSoundPlay;
    engine::Signal<void()> ButtonClickSoundPlay;
    engine::Signal<void()> SpinStart;
    engine::Signal<void()> SpinStop;
    engine::Signal<void()> WarningPopup;
    engine::Signal<void(std::function<void()> success, std::function<void()> failure)> BuySpin;
    engine::Signal<void(std::function<void()> rewardreceive)> WatchAdSpin;
    engine::Signal<void(std::vector<ShowReward> showrewards)> RewardShowOrClaim;
};

} // namespace game
