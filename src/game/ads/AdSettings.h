#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "services/ads/AdMediation.h"

namespace game {

// The advertisement settings of assets/data/ads.json: the unit identifiers, where the
// banner and the medium rectangle sit, and the full-screen cool-down.
struct AdSettings {
    std::string BannerAdUnitId = "3f8a61c2d94b07e5";
    std::string InterstitialAdUnitId = "a1c94e0b7d2f5863";
    std::string RewardedAdUnitId = "5e27b9d04c1a8f36";
    std::string AppOpenAdUnitId = "ENTER_IOS_App_Open_AD_UNIT_ID_HERE";
    std::string RewardedInterstitialAdUnitId = "ENTER_ANDROID_REWARD_INTER_AD_UNIT_ID_HERE";
    std::string MRecAdUnitId = "90d6c3e8b15f4a27";
    services::ads::AdPosition BannerPosition = services::ads::AdPosition::Centered;
    services::ads::AdPosition MRecPosition = services::ads::AdPosition::Centered;
    float AdShowTime = 30;
};

struct AdSettingsResult {
    AdSettings settings; // the defaults when the file has a fault
    std::string error;   // "" or the fault, naming the file and the field
};

// The banner, interstitial, rewarded and medium-rectangle identifiers are 16 hexadecimal
// digits; the app-open and rewarded-interstitial ones any text of 1 to 128 characters.
// Positions are named as the service names them ("TopCenter").
AdSettingsResult ParseAdSettings(std::string_view text, const std::string& label);
AdSettingsResult ReadAdSettings(const std::filesystem::path& file);

} // namespace game
