// The pacing of interstitial and app-open ads: the cool-down after every full-screen ad
// and reward, the even draw between the two formats, and nothing before the first
// gameplay tutorial is done.
#include "AdsFixture.h"

using namespace adtest;

namespace {

struct Cooldown : AdsFixture {
    void SetUp() override {
        runway::testing::FinishGameplayTutorial();
        Install();
        h.Advance(1.0); // started, every format filled
    }
    game::FullScreenADShowScript& Pacing() { return *Manager().FullScreenADShow; }
    int FullScreenShows() {
        return Count("AdManager: Interstitial Showing...") + Count("AdManager: App Open Showing...");
    }
    // Offers an ad; closes it again when one came, so the next offer finds the screen free.
    bool Offer() {
        const int before = FullScreenShows();
        game::ADManager::OfferFullScreenAD();
        const bool shown = FullScreenShows() > before;
        if (shown) {
            h.Step(2);
            Network().CloseShownAd();
            h.Advance(1.0); // dismissed and loaded again
        }
        return shown;
    }
};

} // namespace

TEST_F(Cooldown, EveryRunStartsWithACooldown) {
    EXPECT_FALSE(Pacing().ShowAdCheck);
    EXPECT_FALSE(Offer());
    h.Advance(28.5); // 29.5 s since the manager started
    EXPECT_FALSE(Offer());
    h.Advance(0.6);
    EXPECT_TRUE(Pacing().ShowAdCheck);
    EXPECT_TRUE(Offer());
}

TEST_F(Cooldown, AShownAdBlocksTheNextForThirtySecondsFromItsShow) {
    h.Advance(30.0);
    ASSERT_TRUE(Offer()); // 1 s spent closing it
    h.Advance(9.0);
    EXPECT_FALSE(Offer()); // 10 s after
    h.Advance(10.0);
    EXPECT_FALSE(Offer()); // 20 s after
    h.Advance(9.5);
    EXPECT_FALSE(Offer()); // 29.5 s after
    h.Advance(0.6);
    EXPECT_TRUE(Offer());
}

TEST_F(Cooldown, ARewardedAdRestartsTheCooldownWhenShownAndAgainWhenItRewards) {
    h.Advance(30.0);
    ASSERT_TRUE(Offer());
    h.Advance(24.0); // 25 s after the interstitial
    int granted = 0;
    Manager().rewardedVideoAD->ShowRewardedAd([&] { ++granted; });
    h.Advance(5.1); // the count-down runs out: the reward
    ASSERT_EQ(granted, 1);
    const double rewardedAt = Now();
    ASSERT_TRUE(h.Tap(runway::testing::AdCloseButtonPath));
    h.Advance(1.0);
    // 30 s after the interstitial, but within 30 s of the rewarded ad's show and reward.
    EXPECT_FALSE(Offer());
    h.Advance(30.0 - (Now() - rewardedAt) - 0.2);
    EXPECT_FALSE(Offer());
    h.Advance(0.3);
    EXPECT_TRUE(Offer());
}

TEST_F(Cooldown, BeforeTheTutorialIsDoneNothingIsEverShown) {
    game::GameDataSave().SetGameDataSaveBool(game::GamePlayTutorialScript::LastTutorialSaveString, false);
    h.Advance(31.0);
    ASSERT_TRUE(Pacing().ShowAdCheck);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Offer());
    EXPECT_TRUE(Lines("AdManager: Ad Not Ready").empty());
}

TEST_F(Cooldown, TheFormatIsDrawnEvenlyAndANotReadyDrawShowsNothingAndStaysAllowed) {
    h.Advance(30.0);
    // Only the interstitial is ready: a draw of the app-open ad shows nothing.
    game::OpenAppAD& appOpen = *Manager().openAppAD;
    appOpen.AppOpenAdUnitId = "unit-never-loaded";
    int interstitials = 0, misses = 0;
    for (int i = 0; i < 40; ++i) {
        const int before = Count("AdManager: Interstitial Showing...");
        if (Offer()) {
            ++interstitials;
            ASSERT_EQ(Count("AdManager: Interstitial Showing..."), before + 1);
            h.Advance(30.0);
        } else {
            ++misses;
            EXPECT_TRUE(Pacing().ShowAdCheck) << "a miss must not start the cool-down";
        }
    }
    EXPECT_EQ(Count("AdManager: App Open Showing..."), 0);
    EXPECT_EQ(Count("AdManager: App Open Ad not ready..."), misses);
    // Forty fair draws give both sides at least eight times (odds of failing: below 1e-4).
    EXPECT_GE(interstitials, 8);
    EXPECT_GE(misses, 8);
}
