// A locked item unlocked for the match through the buy popup's rewarded ad, in the real
// gameplay scene: only an ad watched to the end unlocks it.
#include "AdsFixture.h"

using namespace adtest;

namespace {

const std::string kStrip = "Canvas/WardrobeArea/CategoryPanel/ItemStrip/View/Items/";
const std::string kWatch = "PopupCanvas/BgPanel/BuyPopup/MovePanel/WatchAdButton";

struct RewardedUnlock : AdsFixture {
    int locked = -1;

    void SetUp() override {
        runway::testing::FinishGameplayTutorial(); // no tutorial panels over the strip
        Install();
        ASSERT_TRUE(h.Load("GamePlay"));
        h.Advance(1.0);
        for (int n = 0; n < 8 && locked < 0; ++n)
            if (engine::Node* tag = h.Find(Item(n) + "/PriceTag"); tag && tag->ActiveInHierarchy()) locked = n;
        ASSERT_GE(locked, 0) << "no locked item in view";
        ASSERT_TRUE(h.Tap(Item(locked))) << h.lastError;
        h.Advance(0.8);
        ASSERT_NE(h.Find(kWatch), nullptr) << "no buy popup";
    }
    static std::string Item(int n) { return kStrip + "ItemButton" + std::to_string(n); }
    bool Locked() { return h.Find(Item(locked) + "/PriceTag")->ActiveSelf(); }
};

} // namespace

TEST_F(RewardedUnlock, AnAdWatchedToTheEndUnlocksTheItem) {
    ASSERT_TRUE(h.Tap(kWatch)) << h.lastError;
    ASSERT_TRUE(OverlayShown());
    h.Advance(2.0);
    EXPECT_TRUE(Locked()); // not before the reward
    ASSERT_TRUE(runway::testing::WatchShownAdToTheEnd(h.session, ads));
    h.Advance(1.0);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(h.Find("PopupCanvas/BgPanel/BuyPopup"), nullptr);
    EXPECT_EQ(Count("AdManager: Rewarded ad received reward"), 1);
}

TEST_F(RewardedUnlock, TheSameOfferClosedEarlyUnlocksNothing) {
    ASSERT_TRUE(h.Tap(kWatch)) << h.lastError;
    h.Advance(3.0);
    ASSERT_TRUE(h.Tap(runway::testing::AdCloseButtonPath));
    h.Advance(10.0);
    EXPECT_TRUE(Locked());
    EXPECT_NE(h.Find(kWatch), nullptr); // the offer is still there to try again
    EXPECT_EQ(Count("AdManager: Rewarded ad received reward"), 0);
}

TEST_F(RewardedUnlock, WithNoAdReadyTheOfferDoesNothing) {
    Network().Configure([] {
        services::ads::LocalAdSettings s;
        s.fillRate = 0;
        return s;
    }());
    // Spend the filled ad on an early close, so that the next load draws no fill.
    ASSERT_TRUE(h.Tap(kWatch));
    ASSERT_TRUE(h.Tap(runway::testing::AdCloseButtonPath));
    h.Advance(1.0);
    ASSERT_TRUE(h.Tap(kWatch)) << h.lastError;
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(ErrorLogged("AdManager: Rewarded Ad not ready..."));
    h.Advance(10.0);
    EXPECT_TRUE(Locked());
}
