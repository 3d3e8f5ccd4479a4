// The free store: each offer pays its amount for a watched advertisement only, and the
// store opens from its tab, from the header in the main menu and over the gameplay scene.
#include <gtest/gtest.h>

#include "FeatureHarness.h"
#include "game/ui/PopupControllerScript.h"

#include <string>

using namespace featuretest;

namespace {

const std::string Store = std::string(Popups) + "StorePopup/InnerPanel/";
constexpr const char* CoinPlus = "OverlayCanvas/Header/CurrencyHeader/CoinCounter/CoinPlusButton";

TEST(FreeStore, EachOfferPaysItsAmountForEveryWatchedAdvertisement) {
    runway::testing::Harness h;
    ASSERT_TRUE(OpenMenu(h)) << h.lastError;
    ASSERT_TRUE(h.Tap("OverlayCanvas/BottomBar/StoreTab"));
    h.Advance(1);
    EXPECT_FALSE(h.Find(Store + "CloseButton")->ActiveSelf()); // a tab's page in the main menu

    ASSERT_TRUE(h.Tap(Store + "FreeCash/FreeButton"));
    h.Advance(3);
    EXPECT_EQ(Coins(), 0); // no advertisement, no coins

    AdService ads(h);
    ASSERT_TRUE(h.Tap(Store + "FreeGems/FreeButton"));
    ASSERT_TRUE(ads.CloseEarly());
    h.Advance(3);
    EXPECT_EQ(Gems(), 0); // closed before its end
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(h.Tap(Store + "FreeCash/FreeButton"));
        ASSERT_TRUE(ads.Watch());
        h.Advance(3);
    }
    ASSERT_TRUE(h.Tap(Store + "FreeGems/FreeButton"));
    ASSERT_TRUE(ads.Watch());
    h.Advance(3);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Gems(), 10);
}

TEST(FreeStore, TheHeadersStoreButtonInTheMainMenuSelectsTheStoreTab) {
    runway::testing::Harness h;
    ASSERT_TRUE(OpenMenu(h)) << h.lastError;
    ASSERT_TRUE(h.Tap(CoinPlus)) << h.lastError;
    h.Advance(1);
    EXPECT_NE(h.Find(std::string(Popups) + "StorePopup"), nullptr);
    EXPECT_TRUE(h.Find("OverlayCanvas/BottomBar/StoreTab/Selected")->ActiveSelf());
    EXPECT_FALSE(h.Find("OverlayCanvas/BottomBar/MapTab/Selected")->ActiveSelf());
}

TEST(FreeStore, OverTheGameplaySceneTheStoreCanBeClosed) {
    runway::testing::Harness h;
    h.prefs().SetString("TutorialStartSaveString", "1");
    ASSERT_TRUE(h.Load("GamePlay"));
    h.Advance(1.5);
    ASSERT_TRUE(h.Tap(CoinPlus)) << h.lastError;
    h.Advance(1);
    ASSERT_TRUE(h.Find(Store + "CloseButton")->ActiveSelf());
    ASSERT_TRUE(h.Tap(Store + "CloseButton"));
    h.Advance(1);
    EXPECT_EQ(h.Find(std::string(Popups) + "StorePopup"), nullptr);
}

} // namespace
