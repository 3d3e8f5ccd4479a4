// Every dialog and popup of the match passes the layout check once it has settled, with
// the headless measurer and with the fonts the window draws with.
#include "MatchFixture.h"
#include "app/lib/NodeDump.h"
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
    // At each of the four screen shapes.
    const engine::LayoutReport report = h.CheckLayout(options);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    platform::SdlFonts* fonts = GameFonts();
    ASSERT_NE(fonts, nullptr) << "the DejaVu fonts are missing";
    platform::SdlTextMeasurer measurer(*fonts);
    const engine::LayoutReport drawn = h.CheckLayout(measurer, options);
    EXPECT_TRUE(drawn.Ok()) << drawn.ToString();
}

INSTANTIATE_TEST_SUITE_P(Popups, MatchLayout, ::testing::ValuesIn(kPopups),
                         [](const auto& info) { return std::string(info.param.name); });

// On a 9:20 phone the confirm sheet waits wholly below the bottom edge and slides up to
// the same height above that edge as on the reference screen.
TEST_F(MatchFixture, ConfirmSheetKeepsToTheBottomEdgeOnATallPhone) {
    ASSERT_TRUE(h.Load("GamePlay"));
    h.Advance(1.0);
    const std::string sheet = "PopupCanvas/BgPanel/ConfirmPopup/InnerPanel";
    auto sheetAt = [&](engine::Vec2 pixels) {
        h.Engine().SetScreenPixels(pixels);
        PopupControllerScript::PreviewConfirmPanelOpen([] {}, [] {});
        h.Step(1);
        if (!h.Find(sheet)) {
            ADD_FAILURE() << "no confirm sheet";
            return std::pair<engine::Rect, engine::Rect>{};
        }
        const engine::Rect hidden = runway::ScreenRect(h.Engine(), *h.Find(sheet));
        h.Advance(0.6);
        const engine::Rect shown = runway::ScreenRect(h.Engine(), *h.Find(sheet));
        EXPECT_TRUE(h.Tap(sheet + "/CloseButton")) << h.lastError;
        h.Advance(1.0);
        return std::pair{hidden, shown};
    };
    const auto [refHidden, refShown] = sheetAt({1080, 1920});
    const auto [tallHidden, tallShown] = sheetAt({1080, 2400});
    EXPECT_LE(refHidden.yMax(), -960.f);
    EXPECT_LE(tallHidden.yMax(), -1200.f) << "the waiting sheet peeks above the bottom edge";
    EXPECT_GT(refShown.y, -960.f);
    EXPECT_NEAR(tallShown.y - -1200.f, refShown.y - -960.f, 1) << "the sheet floats off the bottom edge";
}

// The rival's count-down stands over its head in the world; where the header and a top
// inset (a notch, a banner's strip) would cover it, it comes down just far enough to show,
// and goes back up once there is room.
TEST_F(MatchFixture, TheCountdownStaysClearOfTheHeaderAndTheTopInset) {
    ASSERT_TRUE(h.Load("GamePlay"));
    h.Advance(1.0);
    engine::Node* timer = h.Find("Rival/OtherCharacter/TimerCanvas/TimerText");
    ASSERT_NE(timer, nullptr);
    h.Find("Rival/OtherCharacter")->SetActive(true);
    const engine::Vec3 home = timer->LocalPosition();
    struct Case {
        engine::Vec2 pixels;
        float safeTop;
    };
    for (const Case c : {Case{{1080, 1920}, 150}, Case{{1536, 2048}, 150}, Case{{1080, 1920}, 0}}) {
        SCOPED_TRACE(c.safeTop);
        engine::ScreenMetrics screen = h.Engine().Screen();
        screen.pixels = c.pixels;
        screen.safeTop = c.safeTop;
        h.Engine().SetScreen(screen);
        h.Step(1);
        const float top = engine::ScaleCanvas({}, c.pixels).size.y / 2;
        const float clear = top - c.safeTop - 190;
        EXPECT_LE(runway::ScreenRect(h.Engine(), *timer).yMax(), clear + 1);
    }
    // A tall phone has room: the count-down is back at its own place.
    engine::ScreenMetrics screen = h.Engine().Screen();
    screen.pixels = {1080, 2400};
    screen.safeTop = 0;
    h.Engine().SetScreen(screen);
    h.Step(1);
    EXPECT_EQ(timer->LocalPosition(), home);
}
