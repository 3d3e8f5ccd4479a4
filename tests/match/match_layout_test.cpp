// Every dialog and popup of the match passes the layout check once it has settled, with
// the headless measurer and with the fonts the window draws with.
#include "MatchFixture.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "platform/sdl2/SdlTextMeasurer.h"
#include "support/ScreenshotCheck.h"

#include <functional>

using namespace matchtest;
using game::PopupControllerScript;
using game::StaticVariableScript;

using runway::testing::GameFonts;

namespace {

struct PopupCase {
    const char* name;
    const char* scene;
    std::function<void()> open;
    double settle; // seconds until everything it shows has come in
    // The match popups slide the main menu's header and bottom bar off the screen on
    // purpose; what is left on it is checked.
    bool menuSlidAway = false;
};

const PopupCase kPopups[] = {
    {"Confirm", "GamePlay", [] { PopupControllerScript::PreviewConfirmPanelOpen([] {}, [] {}); }, 0.5},
    {"ClothesNotice", "GamePlay",
     [] { PopupControllerScript::NoticePanelOpen("Not quite ready!", "Pick something from a few more categories "
                                                 "before the judges see you.", [] {}, [] {}, nullptr, 4); },
     0.5},
    {"MakeupNotice", "GamePlay",
     [] { PopupControllerScript::NoticePanelOpen("Almost there!", "A little makeup finishes the look.", nullptr,
                                                 [] {}, [] {}, 4); },
     0.5},
    {"SingleMatch", "MainMenu", [] { PopupControllerScript::SingleMatchPanelOpen(11, 4); }, 6, true},
    {"VersusMatch", "MainMenu", [] { PopupControllerScript::MatchMakingPanelOpen(11, 4); }, 11, true},
    {"SingleVictory", "GamePlay", [] { PopupControllerScript::SingleWinPanelOpen(true, 4); }, 6},
    {"VersusDefeat", "GamePlay", [] { PopupControllerScript::WinPanelOpen(false, 4); }, 6},
};

class MatchLayout : public MatchFixture, public ::testing::WithParamInterface<PopupCase> {};


} // namespace

TEST_P(MatchLayout, PopupHasNoFindings) {
    StaticVariableScript::OtherPlayerName = "PLAYER_9998";
    StaticVariableScript::PlayerScore = 123456;
    StaticVariableScript::PlayDataSet(99999, 99999, 12345);
    ASSERT_TRUE(h.Load(GetParam().scene));
    h.Advance(1.0);
    // The main menu opens its level-start popup by itself; the match popups replace it.
    if (std::string(GetParam().scene) == "MainMenu") {
        ASSERT_TRUE(h.DismissLevelStart()) << h.lastError;
    }
    GetParam().open();
    h.Advance(GetParam().settle);
    engine::LayoutCheckOptions options;
    if (GetParam().menuSlidAway) options.ignore = {"OverlayCanvas"};
    const engine::LayoutReport report = engine::LayoutCheck::Run(h.Engine(), options);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    platform::SdlFonts* fonts = GameFonts();
    ASSERT_NE(fonts, nullptr) << "the DejaVu fonts are missing";
    platform::SdlTextMeasurer measurer(*fonts);
    const engine::LayoutReport drawn = engine::LayoutCheck::Run(h.Engine(), measurer, options);
    EXPECT_TRUE(drawn.Ok()) << drawn.ToString();
}

INSTANTIATE_TEST_SUITE_P(Popups, MatchLayout, ::testing::ValuesIn(kPopups),
                         [](const auto& info) { return std::string(info.param.name); });
