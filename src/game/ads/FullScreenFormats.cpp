// The four full-screen format components: their log lines and their show operations.
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/ads/FullScreenADShowScript.h"
#include "game/ads/InterstitialAD.h"
#include "game/ads/InterstitialRewardedAD.h"
#include "game/ads/OpenAppAD.h"
#include "game/ads/RewardedVideoAD.h"

namespace game {

using services::ads::AdFormat;

namespace {
// Every shown interstitial, app-open or rewarded ad restarts the cool-down.
void RestartCooldown() {
    // Both the manager and its pacing component may be absent; the ad is then shown without a
    // cool-down.
    if (ADManager* manager = ADManager::Instance)
        if (manager->FullScreenADShow) manager->FullScreenADShow->TimerStart();
}

// Leaves displayed, clicked and rewardReceived null, so LoadableAD::SetUp connects no handler for
// those events.
AdFormatLines InterstitialLines() {
    AdFormatLines l;
    l.loading = "AdManager: Interstitial Loading...";
    l.loaded = "AdManager: Interstitial Loaded";
    l.loadFailed = "AdManager: Interstitial Load failed: ";
    l.displayFailed = "AdManager: Interstitial failed to display with error code: ";
    l.dismissed = "AdManager: Interstitial dismissed";
    l.revenuePaid = "AdManager: Interstitial revenue paid";
    return l;
}

// Sets every line. The rewardReceived one matters beyond logging: SetUp connects the reward
// handler only when it is set, and without that handler OnRewardReceived would not run and no
// grant would be given.
AdFormatLines RewardedLines() {
    AdFormatLines l;
    l.loading = "AdManager: Rewarded Loading...";
    l.loaded = "AdManager: Rewarded ad loaded";
    l.loadFailed = "AdManager: Rewarded ad Load failed: ";
    l.displayFailed = "AdManager: Rewarded ad failed to display with error code: ";
    l.displayed = "AdManager: Rewarded ad displayed";
    l.clicked = "AdManager: Rewarded ad clicked";
    l.dismissed = "AdManager: Rewarded ad dismissed";
    l.rewardReceived = "AdManager: Rewarded ad received reward";
    l.revenuePaid = "AdManager: Rewarded ad revenue paid";
    return l;
}

// Has no rewardReceived line, since this format hands out no reward.
AdFormatLines AppOpenLines() {
    AdFormatLines l;
    l.loading = "AdManager: App Open Loading...";
    l.loaded = "AdManager: App Open ad loaded";
    l.loadFailed = "AdManager: App Open ad Load failed: ";
    l.displayFailed = "AdManager: App Open ad failed to display with error code: ";
    l.displayed = "AdManager: App Open ad displayed";
    l.clicked = "AdManager: App Open ad clicked";
    l.dismissed = "AdManager: App Open ad dismissed";
    l.revenuePaid = "AdManager: App Open ad revenue paid";
    return l;
}

// The reward line is set, but the class does not override OnRewardReceived, so a reward is logged
// and nothing more.
AdFormatLines RewardedInterstitialLines() {
    AdFormatLines l;
    l.loading = "AdManager: Rewarded Interstitial Loading...";
    l.loaded = "AdManager: Rewarded interstitial ad loaded";
    l.loadFailed = "AdManager: Rewarded interstitial ad Load failed: ";
    l.displayFailed = "AdManager: Rewarded interstitial ad failed to display with error code: ";
    l.displayed = "AdManager: Rewarded interstitial ad displayed";
    l.clicked = "AdManager: Rewarded interstitial ad clicked";
    l.dismissed = "AdManager: Rewarded interstitial ad dismissed";
    l.rewardReceived = "AdManager: Rewarded interstitial ad received reward";
    l.revenuePaid = "AdManager: Rewarded interstitial ad revenue paid";
    return l;
}
} // namespace

// The last argument names the routine under which LoadableAD runs the retry after a failed load.
InterstitialAD::InterstitialAD() : LoadableAD(AdFormat::Interstitial, InterstitialLines(), "LoadInterstitial") {}

void InterstitialAD::ShowInterstitial() {
    if (!InterstitialIsReady()) {
        Error("AdManager: Ad Not Ready...");
        return;
    }
    Info("AdManager: Interstitial Showing...");
    // The cool-down restarts before the service is asked to show, so it counts from this call even
    // when the display then fails.
    RestartCooldown();
    ShowUnit();
}

OpenAppAD::OpenAppAD() : LoadableAD(AdFormat::AppOpen, AppOpenLines(), "LoadAppOpenAd") {}

// Follows the same order as ShowInterstitial: a unit that is not ready returns before the
// cool-down is touched, so a later ShowAD call may try again at once.
void OpenAppAD::ShowAppOpenAd() {
    if (!AppOpenAdReady()) {
        Error("AdManager: App Open Ad not ready...");
        return;
    }
    Info("AdManager: App Open Showing...");
    RestartCooldown();
    ShowUnit();
}

RewardedVideoAD::RewardedVideoAD() : LoadableAD(AdFormat::Rewarded, RewardedLines(), "LoadRewardedAd") {}

void RewardedVideoAD::ShowRewardedAd(rewardreceivefunction rewardreceivefunction) {
    if (!UnitReady()) {
        Error("AdManager: Rewarded Ad not ready...");
        return;
    }
    Info("AdManager: Rewarded Showing...");
    RestartCooldown();
    // Stored before ShowUnit, so that the grant is in place whenever the reward event arrives. It
    // is set only after the ready check, so a refused show leaves the earlier grant alone.
    RewardReceiveFunction = std::move(rewardreceivefunction);
    ShowUnit();
}

// Runs from the reward handler that SetUp connects. An empty grant is skipped, but the cool-down
// restarts either way and so counts from the reward: a show at 0 s rewarded at 25 s keeps timed
// ads back until 55 s when AdShowTime is 30.
void RewardedVideoAD::OnRewardReceived() {
    // A copy: the grant may start another rewarded show, which replaces the stored one.
    if (rewardreceivefunction grant = RewardReceiveFunction) grant();
    RestartCooldown();
}

InterstitialRewardedAD::InterstitialRewardedAD()
    : LoadableAD(AdFormat::RewardedInterstitial, RewardedInterstitialLines(), "LoadRewardedInterstitialAd") {}

// The status text is optional; without one the state appears only in the log.
void InterstitialRewardedAD::SetStatus(const std::string& text) {
    if (rewardedInterstitialStatusText) rewardedInterstitialStatusText->text = text;
}

// Takes no callback and leaves the cool-down alone, unlike the other three show operations. The
// status stays at "Showing" until the next load reports through OnLoading.
void InterstitialRewardedAD::ShowRewardedInterstitialAd() {
    if (!UnitReady()) {
        SetStatus("Ad not ready");
        Error("Rewarded Interstitial Ad not ready...");
        return;
    }
    SetStatus("Showing");
    Info("AdManager: Rewarded Interstitial Showing...");
    ShowUnit();
}

} // namespace game
