#pragma once
#include <functional>
#include <string>

#include "game/ads/LoadableAD.h"

namespace game {

// The rewarded unit. The caller's grant runs only on the service's reward event, which
// the service raises only for an ad watched to the end.
class RewardedVideoAD : public LoadableAD {
public:
    using rewardreceivefunction = std::function<void()>;

    RewardedVideoAD();

    std::string RewardedAdUnitId = "5e27b9d04c1a8f36";
    int rewardedRetryAttempt = 0;
    // The grant of the latest rewarded show; kept after use until the next show replaces it.
    rewardreceivefunction RewardReceiveFunction;

    void InitializeRewardedAds() { SetUp(); }
    void LoadRewardedAd() { LoadAd(); }
    // When ready: keeps `rewardreceivefunction` for the reward event and shows the unit.
    // Otherwise an error line only: the callback is neither kept nor called.
    void ShowRewardedAd(rewardreceivefunction rewardreceivefunction);

protected:
    const std::string& UnitId() const override { return RewardedAdUnitId; }
    int& RetryAttempt() override { return rewardedRetryAttempt; }
    void OnRewardReceived() override;
};

} // namespace game
