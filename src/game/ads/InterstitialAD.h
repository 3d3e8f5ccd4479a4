#pragma once
#include <string>

#include "game/ads/LoadableAD.h"

namespace game {

// The interstitial unit: shown only through the timed full-screen ads.
class InterstitialAD : public LoadableAD {
public:
    InterstitialAD();

    std::string InterstitialAdUnitId = "a1c94e0b7d2f5863";
    int interstitialRetryAttempt = 0;

    void InitializeInterstitialAds() { SetUp(); }
    void LoadInterstitial() { LoadAd(); }
    bool InterstitialIsReady() const { return UnitReady(); }
    // Shows the unit and restarts the full-screen cool-down when ready; an error line otherwise.
    void ShowInterstitial();

protected:
    const std::string& UnitId() const override { return InterstitialAdUnitId; }
    int& RetryAttempt() override { return interstitialRetryAttempt; }
};

} // namespace game
