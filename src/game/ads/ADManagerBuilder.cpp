/*
 * Decides whether a run gets an ad manager and assembles it. BuildRunADManager reads the
 * process-wide run settings, returns early when ads are off or a manager exists, and otherwise
 * loads the unit settings and passes them to BuildADManager. That function puts the network, the
 * formats, the cool-down and the manager on one detached node, links them by plain pointers, and
 * attaches the node to the parent last.
 */
#include "game/ads/ADManagerBuilder.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/ads/ADManager.h"
#include "game/ads/BannerAD.h"
#include "game/ads/FullScreenADShowScript.h"
#include "game/ads/InterstitialAD.h"
#include "game/ads/InterstitialRewardedAD.h"
#include "game/ads/OpenAppAD.h"
#include "game/ads/RewardedVideoAD.h"
#include "services/ads/LocalAdNetwork.h"

namespace game {

namespace {
// The test ads show the game's logo.
constexpr const char* TestAdPicture = "ui/logo";
} // namespace

// The object is created on first use and handed out by reference, so a write through it is seen by
// every later reader.
AdRunSettings& AdRunSettings::Current() {
    static AdRunSettings current;
    return current;
}

ADManager* BuildADManager(engine::Node& parent, const services::ads::LocalAdSettings& network,
                          const AdSettings& settings, bool keepLogOn) {
    // Built apart and attached whole, so every field is set before anything wakes.
    std::unique_ptr<engine::Node> owned = engine::Node::Create("ADManager");
    // A borrowed pointer: ownership stays in owned until AddChild takes it, so an exception before
    // then frees the half-built node.
    engine::Node* node = owned.get();
    // Copied so that the default picture can be filled in without touching the caller's settings;
    // a picture already named is kept.
    services::ads::LocalAdSettings served = network;
    if (served.pictureSprite.empty()) served.pictureSprite = TestAdPicture;
    // The service sits on the same node as the components that use it, so their raw pointers to it
    // share one lifetime.
    auto* service = node->AddComponent<services::ads::LocalAdNetwork>(served);

    auto* banner = node->AddComponent<BannerAD>();
    banner->BannerAdUnitId = settings.BannerAdUnitId;
    banner->bannerPosition = settings.BannerPosition;
    banner->service = service;
    auto* interstitial = node->AddComponent<InterstitialAD>();
    interstitial->InterstitialAdUnitId = settings.InterstitialAdUnitId;
    interstitial->service = service;
    auto* rewarded = node->AddComponent<RewardedVideoAD>();
    rewarded->RewardedAdUnitId = settings.RewardedAdUnitId;
    rewarded->service = service;
    auto* appOpen = node->AddComponent<OpenAppAD>();
    appOpen->AppOpenAdUnitId = settings.AppOpenAdUnitId;
    appOpen->service = service;
    auto* rewardedInterstitial = node->AddComponent<InterstitialRewardedAD>();
    rewardedInterstitial->RewardedInterstitialAdUnitId = settings.RewardedInterstitialAdUnitId;
    rewardedInterstitial->service = service;
    auto* mrec = node->AddComponent<MRECAD>();
    mrec->MRecAdUnitId = settings.MRecAdUnitId;
    mrec->mRECPosition = settings.MRecPosition;
    mrec->service = service;
    auto* cooldown = node->AddComponent<FullScreenADShowScript>();
    cooldown->AdShowTime = settings.AdShowTime;

    auto* manager = node->AddComponent<ADManager>();
    manager->keepLogOn = keepLogOn;
    manager->service = service;
    manager->bannerAD = banner;
    manager->interstitialAD = interstitial;
    manager->rewardedVideoAD = rewarded;
    manager->openAppAD = appOpen;
    manager->interstitialRewardedAD = rewardedInterstitial;
    manager->mrecAD = mrec;
    manager->nativeAD = node->AddComponent<NativeAD>();
    manager->FullScreenADShow = cooldown;
    // Ownership passes to the parent here, so the manager returned below is borrowed and valid
    // only while its node lives.
    parent.AddChild(std::move(owned));
    return manager;
}

ADManager* BuildRunADManager(engine::Node& parent, engine::Engine& engine, bool keepLogOn) {
    const AdRunSettings& run = AdRunSettings::Current();
    // Tested before Instance, so a run with ads off gets null even if a manager is alive.
    if (!run.network.enabled) return nullptr;
    // A run that started past the splash has its manager already; a second one would
    // serve every ad twice.
    if (ADManager::Instance) return ADManager::Instance;
    // These defaults stand unless the file is read without error, so an empty assetsDir or a
    // faulty file still leads to a working set of values.
    AdSettings settings;
    if (!run.assetsDir.empty()) {
        // An assetsDir of "game" gives the path game/data/ads.json.
        AdSettingsResult read = ReadAdSettings(std::filesystem::path(run.assetsDir) / "data" / "ads.json");
        if (read.error.empty()) {
            settings = read.settings;
        } else {
            // Written to stderr too: the debug log is switched off in a normal run.
            std::fprintf(stderr, "runway: %s; the advertisements use their default settings\n", read.error.c_str());
            engine.GetLog().Error(read.error);
        }
    }
    return BuildADManager(parent, run.network, settings, keepLogOn);
}

} // namespace game
