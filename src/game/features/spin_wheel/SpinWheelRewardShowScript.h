#pragma once
#include "engine/core/Component.h"
#include "game/economy/ShowReward.h"

#include <cstdint>
#include <vector>

namespace game {

// Hands a spin's result to the reward presentation and grants it.
class SpinWheelRewardShowScript : public engine::Component {
public:
    void RewardShowFunction(std::vector<ShowReward> showrewards);
    // A coin sector: the fly-in, and one more spin-wheel reward for the daily tasks.
    void CoinRewardAdd(int32_t reward);
    // A gem sector: the fly-in (the daily task counts coin rewards only).
    void GemsRewardAdd(int32_t reward);
};

} // namespace game
