/*
 * Brings advertising up in stages: Awake publishes the instance, Start subscribes to the service
 * and then initializes it, and the initialized event sets up the formats whose pointers are set.
 * The static Offer functions reach the showing components through Instance and quietly do nothing
 * when a link is missing.
 */
#include "game/ads/ADManager.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/ads/BannerAD.h"
#include "game/ads/FullScreenADShowScript.h"
#include "game/ads/InterstitialAD.h"
#include "game/ads/OpenAppAD.h"
#include "game/ads/RewardedVideoAD.h"

namespace game {

void ADManager::Awake() {
    Instance = this;
    if (!keepLogOn) GetEngine().GetLog().enabled = false;
}

void ADManager::Start() {
    engine::Engine& engine = GetEngine();
    if (GetNode()->Parent() != &engine.PersistentRoot()) engine.DontDestroyOnLoad(GetNode());
    if (mediationDebuggerButton && service)
        m_debugger = mediationDebuggerButton->AddListener([this] {
            // Tested again at click time, since the public field can be cleared after Start.
            if (service) service->ShowMediationDebugger();
        });
    if (!service) return;
    // Connected before Initialize, so a service that reports back during that call is still heard.
    m_initialized = service->InitializedEvent().Connect(
        [this](const services::ads::ServiceConfiguration& configuration) { OnServiceInitialized(configuration); });
    service->Initialize();
}

void ADManager::OnDestroy() {
    // Only the current holder clears the pointer, so destroying an older manager leaves a newer
    // one published.
    if (Instance == this) Instance = nullptr;
}

void ADManager::OnServiceInitialized(const services::ads::ServiceConfiguration& configuration) {
    GetEngine().GetLog().Info("AdManager: " + configuration.serviceName + " initialized");
    if (bannerAD) bannerAD->InitializeBannerAds();
    if (interstitialAD) interstitialAD->InitializeInterstitialAds();
    if (rewardedVideoAD) rewardedVideoAD->InitializeRewardedAds();
    if (openAppAD) openAppAD->InitializeAppOpenAds();
}

void ADManager::OfferFullScreenAD() {
    if (Instance && Instance->FullScreenADShow) Instance->FullScreenADShow->ShowAD();
}

void ADManager::OfferRewardedAd(std::function<void()> grant) {
    if (Instance && Instance->rewardedVideoAD) Instance->rewardedVideoAD->ShowRewardedAd(std::move(grant));
}

} // namespace game
