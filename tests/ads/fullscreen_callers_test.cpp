// The breaks of the gameplay scene that offer a full-screen ad: each shows one at most
// once per cool-down, and none while the first gameplay tutorial is not done.
#include "AdsFixture.h"

#include "game/wardrobe/makeup/MakeUpBackButtonScript.h"
#include "game/wardrobe/makeup/MakeupButtonScript.h"

using namespace adtest;

namespace {

struct Breaks : AdsFixture {
    void Start(bool tutorialDone) {
        if (tutorialDone) runway::testing::FinishGameplayTutorial();
        Install();
        ASSERT_TRUE(h.Load("GamePlay"));
        h.Advance(1.0);
    }
    template <class T>
    std::string PathOf() {
        T* script = h.Engine().Scenes().ActiveScene()->Root().GetComponentInChildren<T>(true);
        return script ? script->GetNode()->Path() : "(none)";
    }
    int Shown() { return Count("AdManager: Interstitial Showing...") + Count("AdManager: App Open Showing..."); }
    void CloseAd() {
        h.Step(2);
        Network().CloseShownAd();
        h.Advance(1.0);
    }
};

} // namespace

TEST_F(Breaks, TheMakeupSwitchShowsOneAdPerCooldownInEachDirection) {
    Start(true);
    h.Advance(30.0);
    ASSERT_TRUE(h.Tap(PathOf<game::MakeupButtonScript>())) << h.lastError;
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(OverlayShown());
    CloseAd();
    h.Advance(1.0); // the fade is over
    ASSERT_TRUE(h.Tap(PathOf<game::MakeUpBackButtonScript>())) << h.lastError;
    EXPECT_EQ(Shown(), 1); // within the cool-down
    h.Advance(1.5);
    h.Advance(30.0);
    ASSERT_TRUE(h.Tap(PathOf<game::MakeupButtonScript>())) << h.lastError;
    EXPECT_EQ(Shown(), 2);
}

TEST_F(Breaks, TheBackButtonShowsAnAdOverItsExitAlert) {
    Start(true);
    h.Advance(30.0);
    ASSERT_TRUE(h.Tap("Canvas/BackButton")) << h.lastError;
    EXPECT_EQ(Shown(), 1);
    h.Advance(0.5);
    EXPECT_NE(h.Find("PopupCanvas/BgPanel/AlertPopup"), nullptr);
    EXPECT_TRUE(OverlayShown()); // the ad is above the alert
}

TEST_F(Breaks, NoAdAtAnyBreakDuringTheFirstTutorial) {
    Start(false);
    h.Advance(31.0);
    ASSERT_TRUE(Manager().FullScreenADShow->ShowAdCheck);
    game::ADManager::OfferFullScreenAD();
    h.Engine().Scenes().ActiveScene()->Root().GetComponentInChildren<game::MakeupButtonScript>(true)->ButtonClick();
    h.Advance(1.0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(OverlayShown());
}
