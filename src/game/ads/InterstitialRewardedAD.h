#pragma once
#include <string>

#include "game/ads/LoadableAD.h"

namespace engine {
class Text;
}

namespace game {

// The rewarded-interstitial unit. Nothing in the game sets it up or shows it; it hands no
// reward on and never restarts the full-screen cool-down.
class InterstitialRewardedAD : public LoadableAD {
public:
    InterstitialRewardedAD();

    std::string RewardedInterstitialAdUnitId = "ENTER_ANDROID_REWARD_INTER_AD_UNIT_ID_HERE";
    // Shows the format's state when set.
    engine::Text* rewardedInterstitialStatusText = nullptr;
    int rewardedInterstitialRetryAttempt = 0;

    void InitializeRewardedInterstitialAds() { SetUp(); }
    void LoadRewardedInterstitialAd() { LoadAd(); }
    void ShowRewardedInterstitialAd();

protected:
    const std::string& UnitId() const override { return RewardedInterstitialAdUnitId; }
    int& RetryAttempt() override { return rewardedInterstitialRetryAttempt; }
    void OnLoading() override { SetStatus("Loading..."); }
    void OnLoaded() override { SetStatus("Loaded"); }
    void OnLoadFailed(const std::string& codeAndRetry) override { SetStatus("Load failed: " + codeAndRetry); }

private:
    void SetStatus(const std::string& text);
};

} // namespace game
