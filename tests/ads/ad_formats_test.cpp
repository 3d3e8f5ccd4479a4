// The ad manager's start-up and the full-screen formats over the local ad network: loads,
// retries with back-off, shows, rewards and dismissals, with their exact log lines.
#include "AdsFixture.h"

#include "engine/ui/Text.h"
#include "game/ads/BannerAD.h"
#include "game/ads/InterstitialRewardedAD.h"

using namespace adtest;
using services::ads::AdErrorCode;
using services::ads::LocalAdSettings;

namespace {

// Every load fails with `code`, while the other defaults stay, so each failure still arrives 0.5 s
// after its load.
LocalAdSettings FailingWith(AdErrorCode code) {
    LocalAdSettings s;
    s.loadError = code;
    return s;
}

// With the error gone the default fill rate of 1 applies, so every later load fills. A plain
// function, because Reconfigure takes a function pointer.
void Fill(LocalAdSettings& s) { s.loadError.reset(); }

} // namespace

TEST(RetryDelay, DoublesFromTwoSecondsUpToSixtyFour) {
    // The delay is 2 to the power of the attempt, held at 64 from the sixth attempt on.
    const int expected[] = {2, 4, 8, 16, 32, 64, 64, 64, 64};
    for (int attempt = 1; attempt <= 9; ++attempt)
        EXPECT_EQ(game::RetryDelaySeconds(attempt), expected[attempt - 1]) << "attempt " << attempt;
    // 2 to the power of 1000 fits no integer type, so the limit has to hold without computing the
    // full power.
    EXPECT_EQ(game::RetryDelaySeconds(1000), 64);
}

TEST_F(AdsFixture, StartsTheServiceOnItsFirstFrameThenSetsUpFourFormatsInOrder) {
    Install();
    EXPECT_EQ(game::ADManager::Instance, &Manager());
    EXPECT_TRUE(Lines("AdManager:").empty()); // the service answers in a later frame
    h.Step(2);
    EXPECT_EQ(Lines("AdManager:"),
              (std::vector<std::string>{"AdManager: Local ad network initialized", "AdManager: Interstitial Loading...",
                                        "AdManager: Rewarded Loading...", "AdManager: App Open Loading..."}));
    // Just longer than the default load time of 0.5 s, so every load started above has had its
    // answer.
    h.Advance(0.6);
    EXPECT_EQ(Count("AdManager: Banner ad loaded"), 1);
    EXPECT_EQ(Count("AdManager: Interstitial Loaded"), 1);
    EXPECT_EQ(Count("AdManager: Rewarded ad loaded"), 1);
    EXPECT_EQ(Count("AdManager: App Open ad loaded"), 1);
    EXPECT_TRUE(Manager().interstitialAD->InterstitialIsReady());
    EXPECT_TRUE(Manager().openAppAD->AppOpenAdReady());
    // Neither the rewarded interstitial nor the medium rectangle is set up.
    EXPECT_TRUE(Lines("AdManager: Rewarded Interstitial").empty());
    EXPECT_TRUE(Lines("AdManager: MRec").empty());
    // A created banner stays hidden until it is shown.
    EXPECT_EQ(h.Find("DontDestroyOnLoad/ADManager/AdBanner"), nullptr);
}

TEST_F(AdsFixture, WithoutVerboseTheManagerSwitchesTheLogOffWhenItWakes) {
    // Builds the manager directly and not through Install, so that keepLogOn can be passed as
    // false.
    game::BuildADManager(h.Engine().PersistentRoot(), {}, {}, /*keepLogOn=*/false);
    EXPECT_FALSE(h.Engine().GetLog().enabled);
}

TEST_F(AdsFixture, ThreeFailuresRetryAfterTwoFourAndEightSecondsAndASuccessResetsTheDelay) {
    Install(FailingWith(AdErrorCode::NoFill));
    h.Step(2);
    const std::string loading = "AdManager: Interstitial Loading...";
    const std::string failed = "AdManager: Interstitial Load failed: ";
    // Each failure's reload comes after its delay, to the frame.
    for (int delay : {2, 4, 8}) {
        // Counting before the wait makes the step loop stop at a new failure and not at one from
        // an earlier round.
        const size_t failures = Lines(failed).size();
        ASSERT_TRUE(StepUntil([&] { return Lines(failed).size() > failures; }, 1.0));
        const int loads = Count(loading);
        const double failedAt = Now();
        ASSERT_TRUE(StepUntil([&] { return Count(loading) > loads; }, 70.0));
        // The tolerance is 0.025 s either way, so a delay of the wrong step, such as 2 s for 4 s,
        // cannot pass.
        EXPECT_NEAR(Now() - failedAt, delay, 1.5 / 60) << "the reload after the failure";
    }
    EXPECT_EQ(Lines("AdManager: Interstitial Load failed: "),
              (std::vector<std::string>{"AdManager: Interstitial Load failed: NoFill\nRetrying in 2s...",
                                        "AdManager: Interstitial Load failed: NoFill\nRetrying in 4s...",
                                        "AdManager: Interstitial Load failed: NoFill\nRetrying in 8s..."}));
    EXPECT_EQ(Manager().interstitialAD->interstitialRetryAttempt, 3);

    Reconfigure(Fill);
    // The sum is 0.5 s for the running load, 16 s of waiting and 0.5 s for the next load: 17 s,
    // with half a second to spare.
    h.Advance(17.5); // the fourth load was drawn before the change and fails; 16 s on, one fills
    EXPECT_EQ(Count("AdManager: Interstitial Loaded"), 1);
    EXPECT_EQ(Manager().interstitialAD->interstitialRetryAttempt, 0);

    // After a show and its dismissal the next failure waits 2 s again.
    Reconfigure([](LocalAdSettings& s) { s.loadError = AdErrorCode::NetworkTimeout; });
    // The ad loaded earlier can still be shown, since the new error touches only later loads. The
    // first of those follows the dismissal.
    Manager().interstitialAD->ShowInterstitial();
    h.Step(2);
    Network().CloseShownAd();
    // Long enough for the 0.5 s load to fail but shorter than the 2 s retry, so the last line is
    // still the first failure of the new series.
    h.Advance(1.0);
    EXPECT_EQ(Lines("AdManager: Interstitial Load failed: ").back(),
              "AdManager: Interstitial Load failed: NetworkTimeout\nRetrying in 2s...");
}

TEST_F(AdsFixture, TheSeventhAndLaterFailuresAllWaitSixtyFourSeconds) {
    Install(FailingWith(AdErrorCode::NoNetwork));
    // The waits between the first nine failures add up to 254 s and their nine loads take 4.5 s,
    // so 262 s leaves a few seconds over for the frames in between.
    h.Advance(2 + 4 + 8 + 16 + 32 + 64 + 64 + 64 + 8);
    const auto failures = Lines("AdManager: Rewarded ad Load failed: ");
    ASSERT_GE(failures.size(), 8u);
    // Index 5 is the sixth failure, the first whose delay reaches 64 s: 2, 4, 8, 16 and 32 belong
    // to indices 0 to 4.
    for (size_t i = 5; i < failures.size(); ++i)
        EXPECT_EQ(failures[i], "AdManager: Rewarded ad Load failed: NoNetwork\nRetrying in 64s...") << i;
}

TEST_F(AdsFixture, ARewardedShowWhileNotReadyNeverCallsItsCallbackEvenAfterALaterLoad) {
    Install(FailingWith(AdErrorCode::NoFill));
    h.Advance(1.0);
    int early = 0, later = 0;
    Manager().rewardedVideoAD->ShowRewardedAd([&] { ++early; });
    EXPECT_TRUE(ErrorLogged("AdManager: Rewarded Ad not ready..."));
    EXPECT_FALSE(OverlayShown());
    // Nothing may stay stored from the refused show, or the reward of the next ad would run the
    // early callback.
    EXPECT_EQ(Manager().rewardedVideoAD->RewardReceiveFunction, nullptr);

    Reconfigure(Fill);
    // The first load failed at about 0.5 s, so the retry starts near 2.5 s and fills near 3 s,
    // well before the 4 s reached here.
    h.Advance(3.0); // the retry after 2 s fills
    ASSERT_EQ(Count("AdManager: Rewarded ad loaded"), 1);
    Manager().rewardedVideoAD->ShowRewardedAd([&] { ++later; });
    ASSERT_TRUE(runway::testing::WatchShownAdToTheEnd(h.session, ads));
    h.Step(2);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(later, 1);
}

TEST_F(AdsFixture, ARewardedAdWatchedToTheEndGrantsOnceThenLoadsTheNext) {
    Install();
    h.Advance(1.0);
    int granted = 0;
    Manager().rewardedVideoAD->ShowRewardedAd([&] { ++granted; });
    EXPECT_EQ(Count("AdManager: Rewarded Showing..."), 1);
    EXPECT_FALSE(Manager().FullScreenADShow->ShowAdCheck);
    // 4.9 s and then 0.2 s more put the two checks on either side of the 5 s count-down, so a
    // reward that comes early or late fails the test.
    h.Advance(4.9); // the count-down is 5 s
    EXPECT_EQ(granted, 0);
    h.Advance(0.2);
    EXPECT_EQ(granted, 1);
    ASSERT_TRUE(h.Tap(runway::testing::AdCloseButtonPath));
    // Covers the 0.5 s load that follows the dismissal, which gives the list below its last line.
    h.Advance(1.0);
    EXPECT_EQ(granted, 1);
    // The prefix also matches the rewarded interstitial's lines, so the exact list shows as well
    // that this format logged nothing.
    EXPECT_EQ(Lines("AdManager: Rewarded"),
              (std::vector<std::string>{"AdManager: Rewarded Loading...", "AdManager: Rewarded ad loaded",
                                        "AdManager: Rewarded Showing...", "AdManager: Rewarded ad displayed",
                                        "AdManager: Rewarded ad revenue paid", "AdManager: Rewarded ad received reward",
                                        "AdManager: Rewarded ad dismissed", "AdManager: Rewarded Loading...",
                                        "AdManager: Rewarded ad loaded"}));
}

TEST_F(AdsFixture, ARewardedAdClosedEarlyGrantsNothingAndLoadsTheNext) {
    Install();
    h.Advance(1.0);
    int granted = 0;
    Manager().rewardedVideoAD->ShowRewardedAd([&] { ++granted; });
    h.Advance(2.0);
    ASSERT_TRUE(h.Tap(runway::testing::AdCloseButtonPath)); // the close button is there from the start
    // Runs well past the 3 s left of the count-down, so a count-down that went on after the close
    // would be caught granting.
    h.Advance(10.0);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(Count("AdManager: Rewarded ad received reward"), 0);
    EXPECT_EQ(Count("AdManager: Rewarded ad dismissed"), 1);
    // One load from the start and one after the dismissal.
    EXPECT_EQ(Count("AdManager: Rewarded Loading..."), 2);
    EXPECT_TRUE(Manager().rewardedVideoAD->IsActiveAndEnabled());
}

TEST_F(AdsFixture, AFailedDisplayLogsItsCodeAndLoadsAgainAtOnce) {
    LocalAdSettings s;
    s.displayFailure = true;
    Install(s);
    h.Advance(1.0);
    Manager().openAppAD->ShowAppOpenAd();
    EXPECT_EQ(Count("AdManager: App Open Showing..."), 1);
    // The show is logged at once, but the failure is only expected after some frames have run.
    h.Step(2);
    EXPECT_EQ(Count("AdManager: App Open ad failed to display with error code: DisplayFailed"), 1);
    // Two frames are far shorter than the smallest back-off of 2 s, so the second load cannot be a
    // delayed retry. The retry counter stays at 0 because a failed display is not a failed load.
    EXPECT_EQ(Count("AdManager: App Open Loading..."), 2);
    EXPECT_EQ(Manager().openAppAD->appOpenRetryAttempt, 0);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(AdsFixture, NotReadyFormatsWriteOnlyTheirErrorLine) {
    Install(FailingWith(AdErrorCode::NoFill));
    // The loads fail at about 0.5 s and retry 2 s later, so at 1 s both formats are between loads
    // with nothing to show.
    h.Advance(1.0);
    Manager().interstitialAD->ShowInterstitial();
    Manager().openAppAD->ShowAppOpenAd();
    EXPECT_TRUE(ErrorLogged("AdManager: Ad Not Ready..."));
    EXPECT_TRUE(ErrorLogged("AdManager: App Open Ad not ready..."));
    EXPECT_EQ(Count("AdManager: Interstitial Showing..."), 0);
    EXPECT_TRUE(Manager().FullScreenADShow->ShowAdCheck == false); // still the start's cool-down, not a new one
    EXPECT_FALSE(OverlayShown());
}

TEST_F(AdsFixture, WithoutAnAdManagerARewardedOfferGrantsNothing) {
    int granted = 0;
    // Install was not called, so there is no instance. The static offer has to cope with that and
    // drop the callback without running it.
    game::ADManager::OfferRewardedAd([&] { ++granted; });
    game::ADManager::OfferFullScreenAD();
    // The wait rules out a grant that arrives late, not just one made during the call.
    h.Advance(10.0);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(game::ADManager::Instance, nullptr);
}

TEST_F(AdsFixture, TheRewardedInterstitialShowsItsStateInItsLabel) {
    Install(FailingWith(AdErrorCode::NoFill));
    auto* label = h.Engine().PersistentRoot().CreateChild("Status")->AddComponent<engine::Text>();
    game::InterstitialRewardedAD& format = *Manager().interstitialRewardedAD;
    format.rewardedInterstitialStatusText = label;
    h.Step(2);
    // The manager's start leaves this format out, so the test sets it up by hand. The label is
    // attached first because "Loading..." is written during this call.
    format.InitializeRewardedInterstitialAds();
    EXPECT_EQ(label->text, "Loading...");
    h.Advance(0.6);
    EXPECT_EQ(label->text, "Load failed: NoFill\nRetrying in 2s...");
    EXPECT_EQ(Count("AdManager: Rewarded interstitial ad Load failed: NoFill\nRetrying in 2s..."), 1);
    format.ShowRewardedInterstitialAd();
    EXPECT_EQ(label->text, "Ad not ready");
    // This error line has no "AdManager: " prefix, unlike those of the other formats.
    EXPECT_TRUE(ErrorLogged("Rewarded Interstitial Ad not ready..."));

    Reconfigure(Fill);
    h.Advance(3.0); // the retry after 2 s, then its load
    EXPECT_EQ(label->text, "Loaded");
    // Taken just before the show, since the start's own cool-down may or may not be over by now;
    // only a change caused by the show matters.
    const bool coolingBefore = Manager().FullScreenADShow->ShowAdCheck;
    format.ShowRewardedInterstitialAd();
    EXPECT_EQ(label->text, "Showing");
    // Outlasts the 5 s count-down, so the reward has been given by the time it is counted.
    h.Advance(6.0);
    EXPECT_EQ(Count("AdManager: Rewarded interstitial ad received reward"), 1);
    EXPECT_EQ(Manager().FullScreenADShow->ShowAdCheck, coolingBefore); // no cool-down restart
}
