#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/ads/AdMediation.h"

namespace services::ads {

// How the local ad network behaves. The defaults are for play: every load fills after a
// short wait. The rest exists so that every path of the game's ad code can be seen.
struct LocalAdSettings {
    bool enabled = true;          // false: the run has no ad service at all
    float fillRate = 1;           // chance in [0, 1] that a load fills
    float loadSeconds = 0.5f;     // real seconds from a load to its answer
    std::optional<AdErrorCode> loadError; // every load fails with this code
    bool displayFailure = false;  // every show of a full-screen unit fails
    float closeSeconds = 3;       // an interstitial's close button appears after this
    float rewardSeconds = 5;      // a rewarded ad's count-down
    float bannerRefreshSeconds = 15; // a banner that failed to load tries again after this
    uint64_t seed = 7;            // the fill draws
    std::string pictureSprite;    // the picture shown in the test ads ("" for none)
};

// Reads "fill=0.7,load=1.5" style text over `settings` ("off" turns the service off,
// "on" back on). Keys: fill (0..1), load, close, reward, refresh (seconds, 0..600),
// fail=<error code name> or fail=none, displayfail=0|1, seed. Returns "" or the fault.
std::string ParseLocalAdSettings(std::string_view text, LocalAdSettings& settings);

} // namespace services::ads
