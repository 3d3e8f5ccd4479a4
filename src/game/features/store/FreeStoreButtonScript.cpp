/*
 * Shows one store offer and, once its advertisement has paid out, passes the amount to the
 * callback set by DataSet.
 */
#include "game/features/store/FreeStoreButtonScript.h"

#include "game/features/FeatureServices.h"
#include "game/ui/SoundSlots.h"

namespace game {

void FreeStoreButtonScript::DataSet(int32_t amount, std::string icon, std::function<void(int32_t)> rewardcallback) {
    Amount = amount;
    if (AmountText) AmountText->text = std::to_string(amount);
    if (Icon) Icon->sprite = std::move(icon);
    RewardCallBack = std::move(rewardcallback);
}

void FreeStoreButtonScript::WatchAdFunction() {
    slots::PlayButtonSound();
    // The offer may be destroyed while the advertisement runs; the weak reference then turns the
    // reward into a no-op.
    engine::Ref<FreeStoreButtonScript> self(this);
    features::OfferRewardedAd([self] {
        if (FreeStoreButtonScript* button = self.Get()) button->WatchAdRewardReceive();
    });
}

void FreeStoreButtonScript::WatchAdRewardReceive() {
    if (RewardCallBack) RewardCallBack(Amount);
}

} // namespace game
