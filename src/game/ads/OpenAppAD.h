#pragma once
#include <string>

#include "game/ads/LoadableAD.h"

namespace game {

// The app-open unit: shown only through the timed full-screen ads.
class OpenAppAD : public LoadableAD {
public:
    OpenAppAD();

    std::string AppOpenAdUnitId = "ENTER_IOS_App_Open_AD_UNIT_ID_HERE";
    int appOpenRetryAttempt = 0;

    void InitializeAppOpenAds() { SetUp(); }
    void LoadAppOpenAd() { LoadAd(); }
    bool AppOpenAdReady() const { return UnitReady(); }
    void ShowAppOpenAd();

protected:
    const std::string& UnitId() const override { return AppOpenAdUnitId; }
    int& RetryAttempt() override { return appOpenRetryAttempt; }
};

} // namespace game
