// The dress-up area and both purchase popups as the player sees them, with the shipped
// catalogue, the stage and the character: the layout check on each screen, and (with
// a screenshot of each (kept in RUNWAY_WARDROBE_SHOTS=<folder> for a person to look at).
#include "WardrobeFixture.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "game/economy/CurrencyHeaderBuilder.h"
#include "game/ui/PopupControllerScript.h"
#include "game/wardrobe/Catalogue.h"
#include "game/wardrobe/makeup/MakeupAreaBuilder.h"
#include "game/wardrobe/rig/CharacterBuilder.h"
#include "game/wardrobe/rig/StageBuilder.h"
#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlRunner.h"
#include "platform/sdl2/SdlTextMeasurer.h"
#include "platform/sdl2/CapturedPlatformLog.h"
#include "support/ScreenshotCheck.h"

#include <cstdlib>
#include <functional>

using namespace wardrobetest;

using runway::testing::GameFonts;

namespace {

constexpr const char* kDressUp = "WardrobeDressUp";

// The gameplay scene's dress-up screen as the game builds it.
void BuildDressUpScene(engine::Scene& scene, game::WardrobeAreaParts& parts) {
    engine::Node& root = scene.Root();
    game::BuildStage(&root);
    game::CharacterOptions character;
    character.position = game::stage::DefaultPosition;
    character.scale = game::stage::CharacterScale;
    engine::Node* figure = game::BuildCharacter(&root, character);
    game::AddCharacterMover(&root, figure);

    engine::Node* canvas = game::widgets::AddCanvas(root, "Canvas", game::scenes::MainCanvasOrder);
    engine::Node* back =
        game::widgets::AddIconButton(*canvas, "BackButton", game::art::BackButton, {-450, 680}, {130, 130})
            ->GetNode();
    game::WardrobeAreaSettings settings;
    settings.containers = game::Catalogue::Instance().Modes();
    settings.backButton = back;
    game::BuildWardrobeArea(canvas, settings, &parts);
    game::BuildMakeupButton(parts.makeupButtonPlace, {0, 0});

    engine::Node& overlay = game::scenes::BuildOverlayCanvas(root);
    game::BuildCurrencyHeader(overlay.Find("Header"), game::scenes::OverlayCanvasOrder);
    game::scenes::BuildWallet(root);
    game::scenes::BuildPopupFrame(root);
}

struct Screen {
    const char* name;
    // Run once the area has settled (about one second after the load).
    std::function<void(game::WardrobeAreaParts&)> open;
    // Left out of the check: parts parked off the screen on purpose.
    std::vector<std::string> ignore;
};

// The scene frame's back button is the gameplay scene's, not the wardrobe's.
const std::string kBackButton = "Canvas/BackButton";

// The first locked item of the category shown: tried on, so its buy popup opens.
void TryFirstLockedItem(game::WardrobeAreaParts& parts) {
    for (game::CategoryItemButtonScript* button : parts.panel->CategoryItemButtonStore)
        if (button->GetNode()->ActiveSelf() && button->CategoryBuyObject->ActiveSelf()) {
            button->ButtonClick();
            return;
        }
    ADD_FAILURE() << "no locked item in the opening category";
}

// The second unlocked item of the category shown: chosen, so the category gets its tick.
void ChooseUnlockedItem(game::WardrobeAreaParts& parts) {
    int unlocked = 0;
    for (game::CategoryItemButtonScript* button : parts.panel->CategoryItemButtonStore)
        if (button->GetNode()->ActiveSelf() && !button->CategoryBuyObject->ActiveSelf() && ++unlocked == 2) {
            button->ButtonClick();
            return;
        }
    ADD_FAILURE() << "fewer than two unlocked items in the opening category";
}

const Screen kScreens[] = {
    {"DressUpArea", {}},
    {"ItemChosen", ChooseUnlockedItem},
    // The category bar waits below the screen while the popup takes its place.
    {"BuyPopup", TryFirstLockedItem, {"Canvas/WardrobeArea/CategoryPanel/CategoryBar"}},
    {"MakeupBuyPopup",
     [](game::WardrobeAreaParts&) {
         game::PopupControllerScript::MakeupBuyPanelOpen("makeup/lipstick/3_icon", 40, "ui/gem", {}, {},
                                                         nullptr);
     }},
};

class Screens : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        ASSERT_EQ(game::Catalogue::LoadInstanceFrom(RUNWAY_SOURCE_DIR "/assets/data/catalogue"), "");
        game::CurrencyManagerScript::SetCoinSave(1250);
        game::CurrencyManagerScript::SetGemsSave(40);
        game::RegisterWardrobePopups(h.Engine());
        h.Engine().Scenes().Register(
            kDressUp, [this](engine::Scene& scene, engine::Engine&) { BuildDressUpScene(scene, parts); });
    }
    runway::testing::Harness h;
    game::WardrobeAreaParts parts;
};

} // namespace

TEST_P(Screens, HasNoLayoutFindings) {
    ASSERT_TRUE(h.Load(kDressUp));
    h.Advance(1.0);
    if (GetParam().open) GetParam().open(parts);
    h.Advance(1.0);
    engine::LayoutCheckOptions options;
    options.ignore = GetParam().ignore;
    options.ignore.push_back(kBackButton);
    const engine::LayoutReport report = h.CheckLayout(options);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    platform::SdlFonts* fonts = GameFonts();
    ASSERT_NE(fonts, nullptr) << "the DejaVu fonts are missing";
    platform::SdlTextMeasurer measurer(*fonts);
    const engine::LayoutReport drawn = h.CheckLayout(measurer, options);
    EXPECT_TRUE(drawn.Ok()) << drawn.ToString();
}

// Writes wardrobe_<screen>.png through the real renderer (into $RUNWAY_WARDROBE_SHOTS when
// set, to keep them): every picture drawn, no art missing.
TEST_P(Screens, Screenshot) {
    const auto folder = runway::testing::ShotFolder("RUNWAY_WARDROBE_SHOTS", "wardrobe");
    const auto shot = folder / ("wardrobe_" + std::string(GetParam().name) + ".png");
    platform::SdlRunConfig config = runway::testing::ScreenshotRun(shot, 2.2);
    double elapsed = 0;
    bool opened = false;
    config.beforeFrame = [&](double seconds) {
        elapsed += seconds;
        if (!opened && elapsed > 1.0) {
            opened = true;
            if (GetParam().open) GetParam().open(parts);
        }
    };
    platform::SdlRunner runner(config);
    platform::CapturedPlatformLog log(runner.Log());
    EXPECT_EQ(runner.Run(h.Engine(), kDressUp), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    runway::testing::ExpectDrawnScreenshot(shot, 540, 960);
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, Screens, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });
