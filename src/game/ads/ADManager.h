#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "services/ads/AdMediation.h"

namespace engine {
class Button;
}

namespace game {

class BannerAD;
class InterstitialAD;
class RewardedVideoAD;
class InterstitialRewardedAD;
class NativeAD;
class OpenAppAD;
class MRECAD;
class FullScreenADShowScript;

// The ad service's owner: persists across scene loads from its first frame, starts the
// ad-mediation service and, once the service is initialized, sets up the banner,
// interstitial, rewarded and app-open components. The ad manager is optional: callers
// test Instance and skip the call without it (a rewarded offer then grants nothing).
// It does not look for an earlier instance when it wakes, so the scene holding it must
// be loaded once per run.
class ADManager : public engine::Component {
public:
    static inline engine::StaticInstance<ADManager> Instance{
        "the \"ADManager\" node of the splash scene, kept across scenes (BuildRunADManager)"};

    BannerAD* bannerAD = nullptr;
    InterstitialAD* interstitialAD = nullptr;
    RewardedVideoAD* rewardedVideoAD = nullptr;
    InterstitialRewardedAD* interstitialRewardedAD = nullptr;
    NativeAD* nativeAD = nullptr;
    OpenAppAD* openAppAD = nullptr;
    MRECAD* mrecAD = nullptr;
    FullScreenADShowScript* FullScreenADShow = nullptr;
    // Opens the service's mediation debugger when set.
    engine::Button* mediationDebuggerButton = nullptr;

    // The ad-mediation service.
    services::ads::IAdMediation* service = nullptr;
    // A verbose run keeps the debug log on; otherwise the manager switches it off.
    bool keepLogOn = false;

    // The callers' guarded entries: offer a timed full-screen ad; show a rewarded ad that
    // runs `grant` on its reward. Both do nothing when there is no ad manager.
    static void OfferFullScreenAD();
    static void OfferRewardedAd(std::function<void()> grant);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnServiceInitialized(const services::ads::ServiceConfiguration& configuration);

    engine::Connection m_initialized;
    engine::Connection m_debugger;
};

} // namespace game
