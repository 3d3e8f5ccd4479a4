// The launch through the splash, the main menu's bottom bar and its other buttons.
#include "FrameFixture.h"
#include "game/features/vote/VoteCharacterScript.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/MainMenuButtonScript.h"
#include "game/shell/MainMenuControllerScript.h"
#include "game/shell/SplashSceneScript.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupPaths.h"

#include <array>

using namespace frametest;
using game::PopupControllerScript;

namespace {

// The log setting is the one thing that varies; the bar and the scene change must behave alike
// with both values.
struct SplashCase {
    bool keepLogOn;
};
class Splash : public FrameFixture, public ::testing::WithParamInterface<SplashCase> {};

} // namespace

TEST_P(Splash, BarStaysEmptyForThreeSecondsThenFillsWithTheLoadAndTheMainMenuArrives) {
    // A static, so it is set before the load to be in place when the splash script starts, and
    // each case sets it anew.
    game::SplashSceneScript::KeepLogOn = GetParam().keepLogOn;
    ASSERT_TRUE(h.Load("Splash"));
    h.Step(1);
    EXPECT_EQ(h.Engine().GetLog().enabled, GetParam().keepLogOn);
    auto* bar = h.Get<engine::Image>("Canvas/ProgressBar/Fill");
    ASSERT_NE(bar, nullptr);

    // With the frame already stepped this comes to about 2.97 s, just inside the three seconds of
    // waiting.
    h.Advance(2.95);
    ASSERT_EQ(h.Engine().Scenes().ActiveSceneName(), "Splash");
    EXPECT_EQ(bar->fillAmount, 0.f);
    float lastFill = 0;
    // The bar belongs to the splash scene, so its fill is read before each step and the loop ends
    // once the scene has changed. The 30 frame limit stops a load that never finishes.
    for (int frame = 0; frame < 30 && h.Engine().Scenes().ActiveSceneName() == "Splash"; ++frame) {
        lastFill = bar->fillAmount;
        h.Step(1);
    }
    EXPECT_EQ(lastFill, 1.f);
    ASSERT_EQ(h.Engine().Scenes().ActiveSceneName(), "MainMenu");
    h.Step(1);
    EXPECT_NE(h.Find("OverlayCanvas/BottomBar/MapTab"), nullptr);
    // The main menu's own controller took over.
    EXPECT_EQ(PopupControllerScript::Instance, h.Get<PopupControllerScript>("PopupController"));
}

INSTANTIATE_TEST_SUITE_P(Log, Splash, ::testing::Values(SplashCase{false}, SplashCase{true}),
                         [](const auto& info) { return info.param.keepLogOn ? "Verbose" : "Quiet"; });

namespace {

// Every tab the selection check walks through; a tab missing here could be selected without
// Selected noticing.
const std::array<const char*, 5> kTabs{"StoreTab", "TasksTab", "MapTab", "VoteTab", "ProfileTab"};

struct MenuFixture : FrameFixture {
    void SetUp() override {
        FrameFixture::SetUp();
        // Just the vote and settings popups are replaced, before the scene loads; the others keep
        // their real templates.
        RegisterStandIn(h.Engine(), game::popup_paths::VotePopup);
        RegisterStandIn(h.Engine(), game::popup_paths::SettingPopup);
        LoadScene("MainMenu");
    }
    game::MainMenuButtonScript* Tab(const std::string& name) {
        return h.Get<game::MainMenuButtonScript>("OverlayCanvas/BottomBar/" + name);
    }
    // The one selected tab, or "" when there is not exactly one.
    std::string Selected() {
        std::string selected;
        int count = 0;
        for (const char* name : kTabs) {
            auto* tab = Tab(name);
            const bool on = tab->SelectedImage->ActiveSelf();
            EXPECT_EQ(tab->MenuButton->interactable, !on) << name;
            if (on) selected = name, ++count;
        }
        return count == 1 ? selected : "";
    }
    float OtherButtonsAlpha() { return h.Get<engine::CanvasGroup>("Canvas/OtherButtons")->alpha; }
};

} // namespace

TEST_F(MenuFixture, TabsSelectExactlyOneAndTheLevelSlotSelectsTheMap) {
    EXPECT_EQ(Selected(), "MapTab");
    ASSERT_TRUE(Tap("OverlayCanvas/BottomBar/StoreTab"));
    EXPECT_EQ(Selected(), "StoreTab");
    ASSERT_TRUE(Tap("OverlayCanvas/BottomBar/ProfileTab"));
    EXPECT_EQ(Selected(), "ProfileTab");
    // A selected tab cannot be clicked again.
    Tab("ProfileTab")->MenuButton->Click();
    EXPECT_EQ(Selected(), "ProfileTab");

    // The static slot has to move the selection just as a tap on the map tab would.
    game::MainMenuControllerScript::MapButtonClick();
    EXPECT_EQ(Selected(), "MapTab");
}

TEST_F(MenuFixture, TabClosesTheVotePopupAtOnceAndRestoresTheOtherButtons) {
    int characterDisable = 0;
    engine::Connection watch = game::VoteCharacterScript::CharacterDisable.Connect([&] { ++characterDisable; });
    EXPECT_EQ(OtherButtonsAlpha(), 1.f);
    PopupControllerScript::VotePanelOpen();
    h.Advance(0.4);
    auto* vote = Recorded<StandInPopup>();
    ASSERT_NE(vote, nullptr);
    // Opening the vote popup sends MainMenuOtherButtonStatus(false), which makes the other buttons
    // clear.
    EXPECT_EQ(OtherButtonsAlpha(), 0.f);
    int voteClosed = 0;
    engine::Connection closeWatch = vote->onClose.Connect([&] { ++voteClosed; });
    // Raised by hand, so the check below shows that the tab lowers it whichever popup was open.
    Controller().DailyRewardPopupCheck = true;

    // A tab with no page of its own, so nothing opens after the close.
    ASSERT_TRUE(Tap("OverlayCanvas/BottomBar/ProfileTab"));
    EXPECT_EQ(voteClosed, 0); // destroyed, not closed
    EXPECT_TRUE(Popups().empty());
    // No time has passed since the tap, so the background was hidden outright and not through its
    // 0.35 s fade-out.
    EXPECT_FALSE(BgNode().ActiveSelf());
    EXPECT_FALSE(Controller().VotePopupPanelOpen);
    EXPECT_FALSE(Controller().DailyRewardPopupCheck);
    EXPECT_EQ(characterDisable, 1);
    EXPECT_EQ(OtherButtonsAlpha(), 1.f);
    EXPECT_EQ(Selected(), "ProfileTab");
}

TEST_F(MenuFixture, SettingsButtonOpensTheSettingsOnLayerThreeAndPlaysTheClick) {
    int sounds = 0;
    engine::Connection watch = game::slots::PlayButtonSound.Connect([&] { ++sounds; });
    ASSERT_TRUE(Tap("Canvas/OtherButtons/SettingButton"));
    EXPECT_EQ(sounds, 1);
    h.Advance(0.4);
    auto* settings = Recorded<StandInPopup>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->calls, std::vector<std::string>{"SettingPanelOpen"});
    EXPECT_EQ(Layer(), 3);
    // The bottom bar stays above the dimmed screen and still takes taps.
    ASSERT_TRUE(Tap("OverlayCanvas/BottomBar/VoteTab"));
    // Checked without a step in between: the settings are gone at once, and a popup opened by the
    // tab itself would arrive in a later frame.
    EXPECT_TRUE(Popups().empty());
}

TEST_F(MenuFixture, BottomMoveSlidesTheBarBelowTheScreen) {
    auto* controller = h.Get<game::MainMenuControllerScript>("MainMenuController");
    ASSERT_NE(controller, nullptr);
    game::MainMenuControllerScript::BottomMove();
    h.Advance(0.4);
    engine::Node* bar = h.Find("OverlayCanvas/BottomBar");
    EXPECT_EQ(bar->LocalPosition(), controller->MovePosition);
    // Positions count from the middle of the screen with y upwards, so the bar's top edge must lie
    // below the bottom edge. With a layout 1000 high and a bar 100 high, its centre would have to
    // be below -550.
    EXPECT_LT(bar->LocalPosition().y + bar->size.y / 2, -engine::Engine::LayoutHeight / 2);
}
