// The alert popup: the two alerts the game opens and what their buttons do.
#include "FrameFixture.h"
#include "engine/ui/Text.h"
#include "game/ui/AlertPopup.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupPaths.h"
#include "support/TestAds.h"

using namespace frametest;
using game::AlertPopup;
using game::PopupControllerScript;

namespace {

// The gameplay tutorial blocks the whole screen for its first half second in every run.
constexpr double SceneStartBlock = 0.6;

const std::string kAlert = "PopupCanvas/BgPanel/AlertPopup/InnerPanel/";

struct AlertFixture : FrameFixture {
    int sounds = 0;
    engine::Connection soundWatch = game::slots::PlayButtonSound.Connect([this] { ++sounds; });
    // An ad manager that fills nothing, so the full-screen offers can be counted.
    runway::testing::TestAds adService = runway::testing::InstallEmptyAds(h.session);
    int FullScreenAds() const { return runway::testing::FullScreenOffers(h.log); }

    AlertPopup* Alert() { return Recorded<AlertPopup>(); }
    std::string Label(const std::string& path) { return h.Get<engine::Text>(kAlert + path)->text; }
};

} // namespace

TEST_F(AlertFixture, BalanceAlertShowsItsTextsAndOnlyTheStoreButtonOnLayerFour) {
    LoadScene("GamePlay");
    h.Advance(SceneStartBlock);
    AlertPopup::OpenBalanceAlert();
    h.Advance(0.4);
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Label("Title"), "Alert");
    EXPECT_EQ(Label("Body"), "You don't have sufficient balance!");
    EXPECT_TRUE(h.Find(kAlert + "StoreButton")->ActiveSelf());
    EXPECT_FALSE(h.Find(kAlert + "ExitButton")->ActiveSelf());
    EXPECT_EQ(Layer(), 4);
    EXPECT_EQ(Alert()->CanvasLayerID, 4);
    EXPECT_EQ(Alert()->InnerPanel->LocalScale(), engine::Vec3::One());
}

TEST_F(AlertFixture, BalanceAlertStoreButtonReplacesItWithTheStoreWithoutFadingTheBackgroundOut) {
    RegisterStandIn(h.Engine(), game::popup_paths::StorePopup);
    LoadScene("GamePlay");
    h.Advance(SceneStartBlock);
    AlertPopup::OpenBalanceAlert();
    h.Advance(0.4);
    AlertPopup* alert = Alert();
    ASSERT_NE(alert, nullptr);
    int alertClosed = 0;
    engine::Connection watch = alert->onClose.Connect([&] { ++alertClosed; });

    ASSERT_TRUE(Tap(kAlert + "StoreButton"));
    EXPECT_EQ(alertClosed, 1);
    EXPECT_EQ(sounds, 1);
    // The background never goes down between the two popups: it restarts from clear.
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_TRUE(BgNode().ActiveSelf()) << "frame " << frame;
        h.Step(1);
    }
    EXPECT_NEAR(BgAlpha(), 0.85f, 1e-4);
    EXPECT_EQ(Layer(), 4);
    ASSERT_EQ(Popups().size(), 1u);
    auto* store = Recorded<StandInPopup>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->calls, std::vector<std::string>{"PanelAnimateFunction"});
}

TEST_F(AlertFixture, GameplayBackButtonAsksOnLayerTenAndCloseLeavesThePlayerInTheMatch) {
    LoadScene("GamePlay");
    h.Advance(SceneStartBlock);
    ASSERT_TRUE(Tap("Canvas/BackButton"));
    EXPECT_EQ(FullScreenAds(), 1);
    h.Advance(0.4);
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Label("Title"), "Exit");
    EXPECT_EQ(Label("TitleShadow"), "Exit");  // the shadow follows a text set at run time
    EXPECT_EQ(Label("Body"), "Are you sure you want to exit this match?");
    EXPECT_FALSE(h.Find(kAlert + "StoreButton")->ActiveSelf());
    EXPECT_TRUE(h.Find(kAlert + "ExitButton")->ActiveSelf());
    EXPECT_EQ(Layer(), 10);

    AlertPopup* alert = Alert();
    engine::Node* panel = alert->InnerPanel;
    int closed = 0;
    engine::Connection watch = alert->onClose.Connect([&] { ++closed; });
    ASSERT_TRUE(Tap(kAlert + "CloseButton"));
    h.Step(18); // the in-back shrink first swells a little, then drops
    EXPECT_LT(panel->LocalScale().x, 0.8f);
    EXPECT_LT(BgAlpha(), 0.85f);
    h.Advance(0.4);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(BgNode().ActiveSelf());
    EXPECT_EQ(h.Engine().Scenes().ActiveSceneName(), "GamePlay");
}

TEST_F(AlertFixture, ExitButtonLoadsTheMainMenuBehindTheLoadingScreen) {
    LoadScene("GamePlay");
    h.Advance(SceneStartBlock);
    ASSERT_TRUE(Tap("Canvas/BackButton"));
    h.Advance(0.4);
    ASSERT_TRUE(Tap(kAlert + "ExitButton"));
    EXPECT_TRUE(Controller().LoadingCanvasObject->ActiveSelf());
    // The alert stays under the loading screen until the switch.
    h.Advance(1.3);
    EXPECT_NE(Alert(), nullptr);
    h.Advance(0.2);
    EXPECT_EQ(h.Engine().Scenes().ActiveSceneName(), "MainMenu");
}
