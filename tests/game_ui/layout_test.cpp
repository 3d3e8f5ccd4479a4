// Every screen the frame builds passes the layout check on every standard screen shape
// (9:16, 9:19.5, 9:20, 3:4): text fits, tap targets are big enough and apart, nothing
// drifts off the screen or is cut by its edge.
#include "FrameFixture.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "game/ui/AlertPopup.h"
#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlTextMeasurer.h"
#include "support/ScreenshotCheck.h"

#include <functional>

using namespace frametest;
using game::PopupControllerScript;

using runway::testing::GameFonts;

namespace {

struct ScreenCase {
    const char* name;
    const char* scene;
    std::function<void()> open; // what is put on screen, if anything
};

const ScreenCase kScreens[] = {
    {"Splash", "Splash", {}},
    {"MainMenu", "MainMenu", {}},
    {"GamePlay", "GamePlay", {}},
    {"BalanceAlert", "MainMenu", [] { game::AlertPopup::OpenBalanceAlert(); }},
    {"ExitAlert", "GamePlay", [] { game::AlertPopup::OpenExitAlert(); }},
    {"LoadingScreen", "GamePlay", [] { PopupControllerScript::LoadingPanelOpen("MainMenu"); }},
};

class Layout : public FrameFixture, public ::testing::WithParamInterface<ScreenCase> {};

} // namespace

TEST_P(Layout, ScreenHasNoFindings) {
    LoadScene(GetParam().scene);
    if (GetParam().open) GetParam().open();
    h.Advance(0.5); // transitions settled
    // With the headless measurer and with the real fonts.
    const engine::LayoutReport report = h.CheckLayout();
    EXPECT_TRUE(report.Ok()) << report.ToString();
    platform::SdlFonts* fonts = GameFonts();
    ASSERT_NE(fonts, nullptr) << "the DejaVu fonts are missing";
    platform::SdlTextMeasurer measurer(*fonts);
    const engine::LayoutReport drawn = h.CheckLayout(measurer);
    EXPECT_TRUE(drawn.Ok()) << drawn.ToString();
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });
