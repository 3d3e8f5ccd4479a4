// Every screen of the retention features passes the layout check, measured both with the
// headless measurer and with the fonts the window draws with.
#include <gtest/gtest.h>

#include "FeatureHarness.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "game/features/tasks/TaskManagerScript.h"
#include "game/features/vote/VotePopup.h"
#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlTextMeasurer.h"

#include <functional>
#include <string>

namespace {

// Each case gets a fresh harness, opens the main menu and runs its own steps to bring up one
// screen. The layout check then runs twice on that same state, with no time passing in between, so
// the two reports differ only by how text is measured. The steps tap nodes by path and advance
// time where a popup must be in place before the next tap. Only the fonts are shared between
// cases.
struct ScreenCase {
    const char* name;
    // Must return nothing, because ASSERT_TRUE leaves it with a plain return. Such a failure ends
    // only these steps; the test body goes on to the layout check.
    std::function<void(runway::testing::Harness&)> open; // from the main menu, after its first second
};

const ScreenCase kScreens[] = {
    {"MainMenuButtons", {}},
    {"DailyRewardReady",
     [](auto& h) { ASSERT_TRUE(h.Tap("Canvas/OtherButtons/LeftButtons/DailyRewardButtonGroup/DailyRewardButton")); }},
    {"DailyRewardCountdown",
     [](auto& h) {
         ASSERT_TRUE(h.Tap("Canvas/OtherButtons/LeftButtons/DailyRewardButtonGroup/DailyRewardButton"));
         h.Advance(0.6);
         ASSERT_TRUE(h.Tap("PopupCanvas/BgPanel/DailyRewardPopup/InnerPanel/ClaimButtons/ClaimButton"));
         // Lets the reward presentation finish, so the check sees the calendar counting down.
         h.Advance(8);
     }},
    {"SpinWheel",
     [](auto& h) { ASSERT_TRUE(h.Tap("Canvas/OtherButtons/RightButtons/SpinWheelButtonGroup/SpinWheelButton")); }},
    {"SpinWheelNotEnoughGems",
     [](auto& h) {
         ASSERT_TRUE(h.Tap("Canvas/OtherButtons/RightButtons/SpinWheelButtonGroup/SpinWheelButton"));
         h.Advance(0.6);
         // No gems are put in the wallet first: the case relies on the starting balance being
         // below the price of a spin.
         ASSERT_TRUE(h.Tap("PopupCanvas/BgPanel/SpinWheelPopup/InnerPanel/SpinButton"));
     }},
    {"DailyTasks",
     [](auto& h) {
         // Set before the tab is tapped, so the count is already stored when the popup opens.
         game::TaskManagerScript::SetTaskLevelComplete(1);
         ASSERT_TRUE(h.Tap("OverlayCanvas/BottomBar/TasksTab"));
     }},
    {"Store", [](auto& h) { ASSERT_TRUE(h.Tap("OverlayCanvas/BottomBar/StoreTab")); }},
    {"VoteOpening", [](auto& h) { ASSERT_TRUE(h.Tap("OverlayCanvas/BottomBar/VoteTab")); }},
    {"VoteBarsFull",
     [](auto& h) {
         game::VotePopup::SetCashVoteCounter(5);
         game::VotePopup::SetGemsVoteCounter(5);
         ASSERT_TRUE(h.Tap("OverlayCanvas/BottomBar/VoteTab"));
         h.Advance(0.6);
         ASSERT_TRUE(h.Tap("PopupCanvas/BgPanel/VotePopup/InnerPanel/VoteMainPanel/VoteButton"));
     }},
    {"VoteBoardShown",
     [](auto& h) {
         ASSERT_TRUE(h.Tap("OverlayCanvas/BottomBar/VoteTab"));
         h.Advance(0.6);
         ASSERT_TRUE(h.Tap("PopupCanvas/BgPanel/VotePopup/InnerPanel/VoteMainPanel/VoteButton"));
         h.Advance(1.2);
         // Calls the vote directly instead of tapping an option. The "template" keyword is needed
         // because h is a deduced parameter, so the compiler can't yet know that GetComponent is a
         // template.
         h.Find("PopupCanvas/BgPanel/VotePopup")->template GetComponent<game::VotePopup>()->VoteFunction(0, nullptr);
     }},
};

// The statics are set up on the first call, in this order, and the result of opening is kept:
// later cases reuse the open fonts, and a failed opening gives null to each of them without
// another try.
platform::SdlFonts* GameFonts() {
    static platform::SdlFonts fonts;
    static platform::PlatformLog log;
    static const bool open = fonts.Open(RUNWAY_SOURCE_DIR "/assets", log);
    return open ? &fonts : nullptr;
}

class FeatureLayout : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(FeatureLayout, ScreenHasNoFindings) {
    runway::testing::Harness h;
    ASSERT_TRUE(featuretest::OpenMenu(h)) << h.lastError;
    // The plain main menu row holds an empty function, and calling that would throw.
    if (GetParam().open) GetParam().open(h);
    h.Advance(1); // transitions settled
    const engine::LayoutReport report = engine::LayoutCheck::Run(h.Engine());
    EXPECT_TRUE(report.Ok()) << report.ToString();
    platform::SdlFonts* fonts = GameFonts();
    // Has to stop the test here, as the next line dereferences the pointer.
    ASSERT_NE(fonts, nullptr) << "the DejaVu fonts are missing";
    platform::SdlTextMeasurer measurer(*fonts);
    const engine::LayoutReport drawn = engine::LayoutCheck::Run(h.Engine(), measurer);
    EXPECT_TRUE(drawn.Ok()) << drawn.ToString();
}

// The row's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Screens, FeatureLayout, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
