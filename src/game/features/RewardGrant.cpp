#include "game/features/RewardGrant.h"

#include "game/economy/CurrencyManagerScript.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/RewardBlastParticleControllerScript.h"
#include "game/features/FeaturePendingSlots.h"

namespace game::features {

void GrantCoins(int32_t amount) {
    RewardBlastParticleControllerScript::RewardBlastParticlePlay(
        CurrencyManagerScript::GetCurrencyIcon(int32_t(CurrencyType::Coin)));
    CurrencyManagerScript::CoinRewardAddAnimation(amount);
    feature_slots::PlaySound("CurrencyCoinBlastSound");
}

void GrantGems(int32_t amount) {
    RewardBlastParticleControllerScript::RewardBlastParticlePlay(
        CurrencyManagerScript::GetCurrencyIcon(int32_t(CurrencyType::Gems)));
    CurrencyManagerScript::GemsRewardAddAnimation(amount);
    feature_slots::PlaySound("CurrencyGemsBlastSound");
}

} // namespace game::features
