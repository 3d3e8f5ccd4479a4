// The results popups: the moving multiplier, the watch-ad and skip payments (one match
// pays once), the outcome's texts and the way back to the main menu.
#include "MatchFixture.h"
#include "game/match/popups/ResultPopup.h"
#include "support/TestAds.h"

using namespace matchtest;
using game::StaticVariableScript;

namespace {

class Results : public MatchFixture {
protected:
    SoundLog sounds;

    void SetUp() override {
        MatchFixture::SetUp();
        ASSERT_TRUE(h.Load("GamePlay"));
        h.Advance(1.0);
    }
    // Opens the results for the outcome, as the judging flow does, and lets them arrive.
    void Open(bool single, bool win) {
        StaticVariableScript::SinglePlayerCheck = single;
        StaticVariableScript::CurrentLevel = 0;
        StaticVariableScript::PlayerScore = 61;
        StaticVariableScript::OtherPlayerName = "PLAYER_1234";
        StaticVariableScript::PlayDataSet(60, 100, 30);
        if (single)
            game::PopupControllerScript::SingleWinPanelOpen(win, 4);
        else
            game::PopupControllerScript::WinPanelOpen(win, 4);
        h.Step(2);
        ASSERT_NE(Popup(), nullptr);
    }
    game::ResultPopup* Popup() {
        engine::Node* n = h.Find(ResultPath());
        return n ? n->GetComponent<game::ResultPopup>() : nullptr;
    }
    std::string Text(const std::string& path) { return h.Get<engine::Text>(ResultPath() + "/Content/" + path)->text; }
    bool Shown(const std::string& path) {
        engine::Node* n = h.Find(ResultPath() + "/Content/" + path);
        return n && n->ActiveInHierarchy();
    }
};

} // namespace

TEST_F(Results, SkipComesAfterItsDelayAndPaysThePlainRewardOnceThenLeaves) {
    Open(true, true);
    EXPECT_EQ(Text("RequiredText"), "60 score required to complete this level.");
    EXPECT_EQ(Text("PlayerSide/Score"), "61");
    EXPECT_EQ(Text("RewardAmountText"), "+100");
    EXPECT_TRUE(Shown("VictoryObject"));
    EXPECT_FALSE(Shown("FailedObject"));
    h.Advance(4.8);
    EXPECT_FALSE(Shown("SkipButton"));
    h.Advance(0.6);
    ASSERT_TRUE(Shown("SkipButton"));
    ASSERT_TRUE(Tap(ResultPath() + "/Content/SkipButton"));
    EXPECT_FALSE(Shown("SkipButton"));
    EXPECT_FALSE(Shown("RewardedButton"));
    // A second press (the handler reached by any other way) pays nothing more.
    Popup()->SkipButtonFunction();
    Popup()->RewardReceiveFunction();
    h.Advance(1.5);
    EXPECT_EQ(Coins(), 100);
    ASSERT_TRUE(AdvanceUntil([&] { return ActiveScene() == "MainMenu"; }, 3));
    EXPECT_EQ(Coins(), 100);
}

TEST_F(Results, WatchingAnAdWithoutAnAdManagerFreezesTheBarPaysNothingAndTheSkipStillComes) {
    Open(true, true);
    h.Advance(0.33);
    ASSERT_TRUE(Tap(ResultPath() + "/Content/RewardedButton"));
    const std::string frozen = Text("MultiplierText");
    h.Advance(1.0);
    EXPECT_EQ(Text("MultiplierText"), frozen);
    EXPECT_EQ(Coins(), 0);
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("SkipButton"); }, 6));
    h.Advance(0.4);
    ASSERT_TRUE(Tap(ResultPath() + "/Content/SkipButton"));
    ASSERT_TRUE(AdvanceUntil([&] { return ActiveScene() == "MainMenu"; }, 4));
    EXPECT_EQ(Coins(), 100) << "the plain reward";
}

TEST_F(Results, AWatchedAdPaysTheMultiplierUnderTheHighlightOnce) {
    runway::testing::TestAds ads = runway::testing::InstallAds(h.session);
    h.Advance(3.0); // the service starts and the rewarded ad loads
    Open(false, false);
    EXPECT_EQ(Text("RewardAmountText"), "+30");
    EXPECT_TRUE(Shown("FailedObject"));
    EXPECT_TRUE(Shown("OtherPlayerSide/Crown"));
    EXPECT_FALSE(Shown("PlayerSide/Crown"));
    EXPECT_EQ(Text("OtherPlayerSide/Name"), "PLAYER_1234");
    EXPECT_EQ(Text("OtherPlayerSide/Score"), "60");
    EXPECT_EQ(sounds.Count("LevelFailed"), 1);
    EXPECT_EQ(save.GetGameDataSaveInt(LevelKey), 0) << "a defeat never advances the level";

    // The highlight starts on cell 1 and moves every 0.1 s over the values 2 3 5 3 2.
    EXPECT_EQ(Text("MultiplierText"), "X3");
    h.Advance(0.15);
    EXPECT_EQ(Text("MultiplierText"), "X5") << "cell 2";
    ASSERT_TRUE(Tap(ResultPath() + "/Content/RewardedButton"));
    const int multiplier = Popup()->Multiplier;
    ASSERT_TRUE(h.Find(runway::testing::AdCloseButtonPath)) << "the rewarded test ad is on screen";
    ASSERT_TRUE(runway::testing::WatchShownAdToTheEnd(h.session, ads));
    h.Advance(0.1);
    Popup()->RewardReceiveFunction(); // an advertisement that reports twice
    h.Advance(1.4);
    EXPECT_EQ(Coins(), 30 * multiplier);
    EXPECT_FALSE(Shown("RewardedButton"));
    h.Advance(5);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(Coins(), 30 * multiplier);
}

TEST_F(Results, AnAdRewardArrivingAfterTheSkipPaysNothingMore) {
    runway::testing::TestAds ads = runway::testing::InstallAds(h.session);
    h.Advance(3.0);
    Open(true, true);
    ASSERT_TRUE(Tap(ResultPath() + "/Content/RewardedButton"));
    // The skip is paid while the ad still plays (its handler, as a tap reaching it would).
    h.Advance(0.5);
    Popup()->SkipButtonFunction();
    ASSERT_TRUE(runway::testing::WatchShownAdToTheEnd(h.session, ads));
    h.Advance(1.5);
    EXPECT_EQ(Coins(), 100);
}

// The header's store sits above the results and can be opened after the skip; it closes
// the results popup, and the paid match must still go back to the menu (it used to stay
// behind the fade with nothing to tap).
TEST_F(Results, APaidMatchGoesBackEvenWhenTheStoreClosesTheResults) {
    for (const double storeAfter : {0.2, 1.8}) {
        SCOPED_TRACE("store opened " + std::to_string(storeAfter) + " s after the skip");
        if (ActiveScene() != "GamePlay") {
            ASSERT_TRUE(h.Load("GamePlay"));
            h.Advance(1.0);
        }
        Open(true, true);
        h.Advance(5.5);
        ASSERT_TRUE(Tap(ResultPath() + "/Content/SkipButton"));
        h.Advance(storeAfter);
        ASSERT_TRUE(Tap("OverlayCanvas/Header/CurrencyHeader/GemsCounter/GemsPlusButton"));
        ASSERT_TRUE(AdvanceUntil([&] { return ActiveScene() == "MainMenu"; }, 4)) << ActiveScene();
    }
    EXPECT_EQ(Coins(), 200);
}
