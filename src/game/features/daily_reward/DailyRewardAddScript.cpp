/*
 * Passes calendar payouts on to the shared grant functions; being a component, it can be held by
 * the reward callbacks through a Ref.
 */
#include "game/features/daily_reward/DailyRewardAddScript.h"

#include "game/features/RewardGrant.h"

namespace game {

void DailyRewardAddScript::CoinAdd(int32_t coin) {
    features::GrantCoins(coin);
}

void DailyRewardAddScript::GemsAdd(int32_t gems) {
    features::GrantGems(gems);
}

} // namespace game
