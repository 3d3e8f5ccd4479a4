/*
 * Limits the advertisement spins by a stored count that is compared with the limit in force.
 */
#include "game/features/spin_wheel/SpinWheelWatchAdScript.h"

#include "engine/services/Preferences.h"
#include "game/features/FeatureServices.h"
#include "game/persistence/BinaryData.h"

namespace game {

// Does not count the spin itself; whoever handles the reward must call SetWatchAdCounterValue.
void SpinWheelWatchAdScript::WatchAdFunction(std::function<void()> rewardreceivecallback) {
    if (!WatchAdButtonStatus()) return;
    features::OfferRewardedAd(std::move(rewardreceivecallback));
}

int32_t SpinWheelWatchAdScript::GetWatchAdCounterValue() {
    return BinaryData::Preferences().GetInt(SpinWheelWatchADCounterSaveString, 0);
}

void SpinWheelWatchAdScript::SetWatchAdCounterValue() {
    BinaryData::Preferences().SetInt(SpinWheelWatchADCounterSaveString, GetWatchAdCounterValue() + 1);
}

void SpinWheelWatchAdScript::ResetWatchAdValue() {
    BinaryData::Preferences().SetInt(SpinWheelWatchADCounterSaveString, 0);
}

// With a limit of 3, counts 0 to 2 pass and 3 is refused. Before Start has copied the limit it is
// 0, so even a count of 0 is refused.
bool SpinWheelWatchAdScript::WatchAdButtonStatus() {
    return GetWatchAdCounterValue() < TempMaxWatchAd;
}

} // namespace game
