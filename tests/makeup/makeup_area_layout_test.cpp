// The makeup area as a player sees it, with the shipped makeup catalogue: the layout check
// on every category, and a screenshot to look at.
#include "MakeupFixture.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "game/economy/CurrencyHeaderBuilder.h"
#include "game/wardrobe/Catalogue.h"
#include "game/wardrobe/makeup/MakeupButtonScript.h"
#include "game/wardrobe/rig/BodyParts.h"
#include "platform/sdl2/CapturedPlatformLog.h"
#include "platform/sdl2/SdlRunner.h"
#include "support/ScreenshotCheck.h"

#include <cstdlib>

using namespace maketest;

namespace {

game::CategoryDataContainerScriptable ShippedMakeup() {
    game::Catalogue::SetAssetsDir(std::string(RUNWAY_SOURCE_DIR) + "/assets");
    game::Catalogue& catalogue = game::Catalogue::Instance();
    EXPECT_TRUE(catalogue.Ok()) << catalogue.Error();
    return catalogue.Makeup();
}

struct LayoutTest : MakeupFixture {
    void SetUp() override {
        container = ShippedMakeup();
        MakeupFixture::SetUp();
    }
};

// The makeup button, and every category with its strip scrolled to either end, fit the
// phone at every standard screen shape: no clipped labels, no tap target under 48 dp, nothing off screen, no overlapping
// buttons.
TEST_F(LayoutTest, EveryCategoryPassesTheLayoutCheck) {
    ASSERT_GE(container.CategoryData.size(), 2u);
    {
        SCOPED_TRACE("dress-up area with the makeup button");
        const engine::LayoutReport report = h.CheckLayout();
        EXPECT_TRUE(report.Ok()) << report.ToString();
    }
    OpenMakeupArea();
    for (int c = 0; c < int(container.CategoryData.size()); ++c) {
        SCOPED_TRACE(container.CategoryData[c].Name);
        if (c > 0) Tap(CategoryPath(c));
        ASSERT_EQ(ShownItemCount(), int(container.CategoryData[c].CategoryItem.size()));
        for (int end : {0, int(container.CategoryData[c].CategoryItem.size()) - 1}) {
            ScrollToItem(end);
            h.Step(1);
            const engine::LayoutReport report = h.CheckLayout();
            EXPECT_TRUE(report.Ok()) << report.ToString();
        }
    }
}

// The bars sit under the character's face in its makeup place, and the back button
// clears both bars.
TEST_F(LayoutTest, TheFaceStaysClearOfTheBars) {
    OpenMakeupArea();
    auto* mover = h.Get<game::CharacterMoveController>("CharacterMover");
    ASSERT_NE(mover, nullptr);
    engine::Node* face = mover->Character->Find("Figure/Face");
    ASSERT_NE(face, nullptr);
    const float faceBottom =
        face->WorldPosition().y - game::rig::FaceSize.y / 2 * mover->Character->LocalScale().y;
    engine::Node* back = h.Find(BackButtonPath);
    const float backTop = back->WorldPosition().y + back->size.y / 2;
    engine::Node* bar = h.Find(std::string(BarsPath) + "/CategoryBar");
    const float barTop = bar->WorldPosition().y + bar->size.y / 2;
    EXPECT_GT(faceBottom, backTop);
    EXPECT_GE(back->WorldPosition().y - back->size.y / 2, barTop);
}

// Renders the makeup area through the real renderer: makeup_area.png (lipstick and blush
// chosen, blush shown) and makeup_popup.png (a locked blush tried on, its purchase popup
// open); kept in $RUNWAY_SHOT_DIR when set.
TEST(MakeupScreenshot, RendersTheMakeupArea) {
    const auto dir = runway::testing::ShotFolder("RUNWAY_SHOT_DIR", "makeup");
    game::CategoryDataContainerScriptable container;
    {
        engine::ProcessStateScope read; // the catalogue is read and forgotten before the sessions
        container = ShippedMakeup();
    }
    for (bool popup : {false, true}) {
        SCOPED_TRACE(popup ? "popup" : "area");
        for (auto& category : container.CategoryData)
            for (auto& item : category.CategoryItem)
                item.WatchAdItemUnlock = false;
        runway::testing::Harness h;
        game::RegisterGame(h.Engine());
        game::RegisterWardrobePopups(h.Engine());
        h.Engine().Scenes().Register("MakeupShot", [&container](engine::Scene& scene, engine::Engine&) {
            BuildMakeupTestScene(scene, &container);
            engine::Node& overlay = game::scenes::BuildOverlayCanvas(scene.Root());
            game::BuildCurrencyHeader(&overlay, 4);
        });
        game::CurrencyManagerScript::SetCoinSave(1250);
        game::CurrencyManagerScript::SetGemsSave(18);

        platform::SdlRunConfig config;
        config.window.width = 540;
        config.window.height = 960;
        runway::testing::UseDeterministicVideo(config);
        config.assetsDir = std::string(RUNWAY_SOURCE_DIR) + "/assets";
        const auto shot = dir / (popup ? "makeup_popup.png" : "makeup_area.png");
        std::filesystem::remove(shot);
        config.screenshotPath = shot.string();
        config.screenshotAt = 5.0;
        long frame = 0;
        config.beforeFrame = [&](double seconds) {
            h.Clock().AdvanceSeconds(seconds);
            engine::Scene* scene = h.Engine().Scenes().ActiveScene();
            if (!scene || !scene->Find(AreaPath)) return;
            auto* manager = scene->Find(AreaPath)->GetComponent<game::MakeupManagerScript>();
            auto* panel = scene->Find(AreaPath)->GetComponent<game::MakeupPanelScript>();
            ++frame;
            if (frame == 3)
                scene->Find(MakeupButtonPath)->GetComponent<game::MakeupButtonScript>()->ButtonClick();
            if (frame == 100) {
                manager->MakeupItemClickFunction(2, panel->CategoryItemButtonStore[2]); // candy pink lipstick
                manager->CategorySelectFunction(2);
                manager->MakeupItemClickFunction(1, panel->CategoryItemButtonStore[1]); // soft pink blush
            }
            if (frame == 120 && popup) manager->MakeupItemClickFunction(4, panel->CategoryItemButtonStore[4]);
        };
        platform::SdlRunner runner(config);
        platform::CapturedPlatformLog log(runner.Log());
        ASSERT_EQ(runner.Run(h.Engine(), "MakeupShot"), 0);
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        runway::testing::ExpectDrawnScreenshot(shot, 540, 960);
    }
}

} // namespace
