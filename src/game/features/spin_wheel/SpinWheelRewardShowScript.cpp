/*
 * Presents a spin's rewards with a claim sound and pays them out through the currency fly-ins.
 * Coins also advance the daily spin-wheel task, gems do not.
 */
#include "game/features/spin_wheel/SpinWheelRewardShowScript.h"

#include "game/economy/CurrencyManagerScript.h"
#include "game/economy/RewardControllerManager.h"
#include "game/features/FeatureServices.h"
#include "game/features/tasks/TaskManagerScript.h"
#include "game/persistence/SaveTransaction.h"

namespace game {

void SpinWheelRewardShowScript::RewardShowFunction(std::vector<ShowReward> showrewards) {
    features::PlayClip(&SoundManagerScript::RewardClaim);
    RewardControllerManager::RewardShow(std::move(showrewards));
}

// The transaction is declared first so that both changes fall within its scope. A task count of 4
// becomes 5 whatever the size of the reward.
void SpinWheelRewardShowScript::CoinRewardAdd(int32_t reward) {
    SaveTransaction transaction; // the payout's first share and the task count together
    CurrencyManagerScript::CoinRewardAddAnimation(reward);
    TaskManagerScript::SetTaskSpinWheel(TaskManagerScript::GetTaskSpinWheel() + 1);
}

void SpinWheelRewardShowScript::GemsRewardAdd(int32_t reward) {
    CurrencyManagerScript::GemsRewardAddAnimation(reward);
}

} // namespace game
