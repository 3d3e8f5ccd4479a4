// The main menu with the map: the main-menu tutorial's flags, the layout check over the
// map, the level list and the level-start popup, and the tester's dump of the tree.
#include "ProgressionFixture.h"
#include "app/lib/NodeDump.h"
#include "app/lib/ScenarioRunner.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "game/tutorials/MainMenuTutorialScript.h"
#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlTextMeasurer.h"

#include <functional>

using namespace progressiontest;

namespace {

class MainMenuScreens : public ProgressionFixture {};

platform::SdlFonts* GameFonts() {
    static platform::SdlFonts fonts;
    static platform::PlatformLog log;
    static const bool open = fonts.Open(RUNWAY_SOURCE_DIR "/assets", log);
    return open ? &fonts : nullptr;
}

// Rows of a scroll list cut by its view's edge are a scroll position, not a layout
// fault: they are left out; the rows wholly in view are checked.
engine::LayoutCheckOptions PartlyScrolledRowsLeftOut(runway::testing::Harness& h) {
    engine::LayoutCheckOptions options;
    engine::Node* view = h.Find("PopupCanvas/BgPanel/LevelPopup/InnerPanel/LevelList");
    if (!view) return options;
    const engine::Rect shown = runway::ScreenRect(h.Engine(), *view);
    for (const auto& row : h.Find("PopupCanvas/BgPanel/LevelPopup/InnerPanel/LevelList/Content")->Children()) {
        const engine::Rect r = runway::ScreenRect(h.Engine(), *row);
        const bool inside = r.y >= shown.y - 0.5f && r.yMax() <= shown.yMax() + 0.5f;
        if (!inside) options.ignore.push_back(row->Path());
    }
    return options;
}

// At each of the four screen shapes.
void ExpectCleanLayout(runway::testing::Harness& h) {
    const engine::LayoutCheckOptions options = PartlyScrolledRowsLeftOut(h);
    const engine::LayoutReport report = h.CheckLayout(options);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    platform::SdlFonts* fonts = GameFonts();
    ASSERT_NE(fonts, nullptr) << "the DejaVu fonts are missing";
    platform::SdlTextMeasurer measurer(*fonts);
    const engine::LayoutReport drawn = h.CheckLayout(measurer, options);
    EXPECT_TRUE(drawn.Ok()) << drawn.ToString();
}

} // namespace

TEST_F(MainMenuScreens, FreshInstallRecordsTheTutorialDoneAndShowsNoTutorial) {
    StartMenuAt(0);
    game::MainMenuTutorialScript* tutorial = game::MainMenuTutorialScript::Instance;
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(h.prefs().GetString("MainMenuTutorialStartSaveString"), "1");
    EXPECT_FALSE(tutorial->MainCanvas->ActiveInHierarchy());
    EXPECT_FALSE(tutorial->UiBlockanel->ActiveInHierarchy());
    // The start popup's calls leave it hidden and record nothing new.
    SettleStart();
    ASSERT_TRUE(StartPopupOpen());
    EXPECT_FALSE(tutorial->MainMenuTutorialStarPanel->ActiveInHierarchy());
    // The match-start hint is its own flag: false until the roulette's start is pressed.
    EXPECT_FALSE(tutorial->MatchStartTutorialStartCheck());
    tutorial->MatchStartTutorialStartComplete();
    EXPECT_TRUE(tutorial->MatchStartTutorialStartCheck());
    EXPECT_EQ(h.prefs().GetString("MatchStartTutorialStartSaveString"), "1");
}

TEST_F(MainMenuScreens, TutorialPanelShowsOnlyWhileTheFlagIsFalse) {
    StartMenuAt(0);
    game::MainMenuTutorialScript& tutorial = *game::MainMenuTutorialScript::Instance;
    // As if the first frame had not recorded it: the panel shows on TutorialStart and
    // goes with the first start button.
    tutorial.gameDataSave.SetGameDataSaveBool(tutorial.MainMenuTutorialStartSaveString, false);
    tutorial.MainCanvas->SetActive(true);
    tutorial.TutorialStart();
    EXPECT_TRUE(tutorial.MainMenuTutorialStarPanel->ActiveInHierarchy());
    EXPECT_FALSE(tutorial.UiBlockanel->ActiveSelf());
    tutorial.MainMenuStartTutorialComplete();
    EXPECT_FALSE(tutorial.MainMenuTutorialStarPanel->ActiveSelf());
    EXPECT_FALSE(tutorial.MainCanvas->ActiveSelf());
    EXPECT_TRUE(tutorial.MainMenuTutorialStartCheck());
}

TEST_F(MainMenuScreens, MapListAndStartPopupPassTheLayoutCheck) {
    struct Case {
        const char* name;
        int level;
        std::function<void(MainMenuScreens&)> open;
    };
    const Case cases[] = {
        {"map with start popup", 0, [](MainMenuScreens&) {}},
        {"map alone", 20, [](MainMenuScreens& t) { t.CloseStartPopup(); }},
        {"main-menu tutorial hint", 0,
         [](MainMenuScreens&) {
             game::MainMenuTutorialScript& tutorial = *game::MainMenuTutorialScript::Instance;
             tutorial.gameDataSave.SetGameDataSaveBool(tutorial.MainMenuTutorialStartSaveString, false);
             tutorial.MainCanvas->SetActive(true);
             tutorial.TutorialStart();
         }},
        {"level list", 20,
         [](MainMenuScreens& t) {
             t.CloseStartPopup();
             ASSERT_TRUE(t.h.Tap("Canvas/LevelListButton")) << t.h.lastError;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMenuAt(c.level);
        SettleStart();
        c.open(*this);
        h.Advance(0.6);
        ExpectCleanLayout(h);
    }
}

// On a 9:20 phone the play and list buttons keep their place just above the bottom bar,
// which keeps to the bottom edge.
TEST_F(MainMenuScreens, PlayButtonSitsOnTheBottomBarOnATallPhone) {
    StartMenuAt(4);
    SettleStart();
    CloseStartPopup();
    auto gaps = [&](engine::Vec2 pixels) {
        h.Engine().SetScreenPixels(pixels);
        h.Step(1);
        const float bottom = -engine::ScaleCanvas({}, pixels).size.y / 2;
        const engine::Rect bar = runway::ScreenRect(h.Engine(), *h.Find("OverlayCanvas/BottomBar"));
        const engine::Rect play = runway::ScreenRect(h.Engine(), *h.Find("Canvas/PlayButton"));
        const engine::Rect list = runway::ScreenRect(h.Engine(), *h.Find("Canvas/LevelListButton"));
        EXPECT_NEAR(bar.y, bottom, 1);
        EXPECT_GE(play.y, bar.yMax()) << "the play button sinks into the bottom bar";
        return std::pair{play.y - bar.yMax(), list.y - bar.yMax()};
    };
    const auto reference = gaps({1080, 1920});
    const auto tall = gaps({1080, 2400});
    EXPECT_NEAR(tall.first, reference.first, 1);
    EXPECT_NEAR(tall.second, reference.second, 1);
    ASSERT_TRUE(h.Tap("Canvas/PlayButton")) << h.lastError;
    h.Advance(0.6);
    EXPECT_TRUE(StartPopupOpen()) << "a tap on the play button at 9:20 did not reach it";
}

TEST_F(MainMenuScreens, DumpListsPathsActiveFlagsTextsAndScreenRectangles) {
    StartMenuAt(3);
    SettleStart();
    const std::string dump = runway::DumpNodeTree(h.Engine(), *h.Find("PopupCanvas"));
    EXPECT_NE(dump.find("PopupCanvas/BgPanel/StartPopup/InnerPanel/LevelText active=1 text=\"4\""), std::string::npos)
        << dump;
    // A world marker's rectangle is where it shows on screen: the camera centres it.
    const engine::Rect marker = runway::ScreenRect(h.Engine(), *Marker(3).LockedMark);
    EXPECT_NEAR(marker.Center().x, 0, 0.5f);
    EXPECT_NEAR(marker.Center().y, 0, 0.5f);
    EXPECT_NEAR(marker.w, 110, 0.5f);
    const std::string map = runway::DumpNodeTree(h.Engine(), *h.Find("WorldMap/Markers/Level3"));
    EXPECT_NE(map.find("  WorldMap/Markers/Level3/Locked active=0 rect=(-55, -55, 110, 110)"), std::string::npos)
        << map;
    // Through a script, with and without a path.
    EXPECT_EQ(h.Script("dump Canvas/PlayButton\ndump"), "");
    EXPECT_NE(h.Script("dump Canvas/NoSuchNode"), "");
}

TEST_F(MainMenuScreens, LevelMapScriptPlays) {
    runway::ScenarioRunner runner(h.session);
    const auto result = runner.RunFile(RUNWAY_SOURCE_DIR "/tests/scripts/level_map.txt");
    EXPECT_TRUE(result.ok) << result.message;
}
