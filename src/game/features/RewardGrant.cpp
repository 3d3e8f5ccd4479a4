/*
 * Turns an amount into the currency manager's reward animation for coins or gems, with that
 * currency's icon burst before it and its sound after. Both functions pass the amount on as it is,
 * so any multiplying is up to the caller.
 */
#include "game/features/RewardGrant.h"

#include "game/economy/CurrencyManagerScript.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/RewardBlastParticleControllerScript.h"
#include "game/features/FeatureServices.h"

namespace game::features {

void GrantCoins(int32_t amount) {
    RewardBlastParticleControllerScript::RewardBlastParticlePlay(
        CurrencyManagerScript::GetCurrencyIcon(int32_t(CurrencyType::Coin)));
    // The only step that uses the amount; burst and sound are requested alike for 1 coin and for
    // 1000.
    CurrencyManagerScript::CoinRewardAddAnimation(amount);
    features::PlayClip(&SoundManagerScript::CurrencyCoinBlastSound);
}

void GrantGems(int32_t amount) {
    RewardBlastParticleControllerScript::RewardBlastParticlePlay(
        CurrencyManagerScript::GetCurrencyIcon(int32_t(CurrencyType::Gems)));
    CurrencyManagerScript::GemsRewardAddAnimation(amount);
    features::PlayClip(&SoundManagerScript::CurrencyGemsBlastSound);
}

} // namespace game::features
