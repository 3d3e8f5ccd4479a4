// The art of a scene made behind the loading screen: the new scene's first frame shown
// waits for nothing, the old scene's textures go, a second start rasterises nothing, and
// art off the screen is left to be made when it is first drawn.
#include "SdlTestKit.h"
#include "app/lib/GameSession.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/scenes/SceneNames.h"
#include "game/ui/PopupControllerScript.h"
#include "platform/sdl2/SdlRunner.h"
#include "platform/sdl2/SdlScenePreparer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace fs = std::filesystem;
namespace names = game::scene_names;

namespace {

fs::path FreshDir(const char* what) {
    return fs::temp_directory_path() / (std::string("runway-") + what + "-" + std::to_string(std::random_device{}()));
}

// The world map's tiles of which the sprite cache holds a texture.
int HeldMapTiles(const platform::SdlSpriteCache& sprites) {
    int held = 0;
    for (const auto& e : fs::directory_iterator(fs::path(platform::testing::SourceAssets()) / "art/map/world"))
        held += sprites.Holds("map/world/" + e.path().stem().string());
    return held;
}

// What one windowed run of the main menu and its loading screen to the dress-up screen saw.
struct SwitchSeen {
    bool menuHeldMap = false;
    long waitedInFirstFrame = -1;  // rasters the dress-up screen's first frame shown made
    bool mapReleased = false, stageHeld = false;
    long rasterised = 0;           // by the rasteriser in the whole run
    long diskHits = 0;
};

SwitchSeen RunSwitch(const fs::path& cacheDir) {
    runway::SessionOptions options;
    options.assetsDir = platform::testing::SourceAssets();
    options.ads.enabled = false;
    runway::GameSession session(options);
    platform::SdlRunConfig config;
    config.window = {540, 960};
    config.window.software = true;
    config.assetsDir = options.assetsDir;
    config.pace = false;
    config.fixedStep = true;
    config.cacheDir = cacheDir.string();
    SwitchSeen seen;
    platform::SdlRunner* runner = nullptr;
    long opened = -1, shownAt = -1, presented = 0, waited = 0;
    config.afterFrame = [&](long frame) {
        platform::SdlSpriteCache& sprites = runner->Drawer()->Sprites();
        const std::string scene = session.Engine().Scenes().ActiveSceneName();
        // At the same moment of the menu's own time in every run (held frames take none),
        // so that both runs draw the same sizes of the same art.
        if (opened < 0 && scene == names::MainMenu && session.Engine().GetTime().unscaledTime >= 1.5) {
            seen.menuHeldMap = HeldMapTiles(sprites) > 0;
            game::PopupControllerScript::LoadingPanelOpen(names::GamePlay);
            opened = frame;
        }
        const bool newFrame = runner->PresentedFrames() > presented;
        presented = runner->PresentedFrames();
        if (scene == names::GamePlay && newFrame && shownAt < 0) {
            shownAt = frame;
            seen.waitedInFirstFrame = sprites.DrawTimeRasterCount() - waited;
        }
        waited = sprites.DrawTimeRasterCount();
        if (shownAt > 0 && frame == shownAt + 3) {
            seen.mapReleased = HeldMapTiles(sprites) == 0;
            seen.stageHeld = sprites.Holds("stage/spotlight");
            seen.rasterised = sprites.RasterisedCount();
            seen.diskHits = sprites.DiskHitCount();
            return false;
        }
        return frame < 1200;
    };
    platform::testing::DummyVideo video;
    platform::SdlRunner run(config);
    runner = &run;
    EXPECT_EQ(run.Run(session.Engine(), names::MainMenu), 0);
    EXPECT_GT(shownAt, 0) << "the dress-up screen never showed";
    return seen;
}

TEST(LoadingScreenArt, TheNewSceneShowsReadyTheOldOnesArtGoesAndASecondStartRasterisesNothing) {
    const fs::path cache = FreshDir("loading-art");
    const SwitchSeen first = RunSwitch(cache);
    EXPECT_TRUE(first.menuHeldMap);
    EXPECT_EQ(first.waitedInFirstFrame, 0) << "the first frame shown made art while the player waited";
    EXPECT_TRUE(first.mapReleased) << "the main menu's map is still held in the dress-up screen";
    EXPECT_TRUE(first.stageHeld);
    EXPECT_GT(first.rasterised, 20);

    const SwitchSeen second = RunSwitch(cache);
    EXPECT_EQ(second.waitedInFirstFrame, 0);
    EXPECT_EQ(second.rasterised, 0) << "a second start rasterised art the first one kept";
    EXPECT_GT(second.diskHits, 20);
    fs::remove_all(cache);
}

// A scene with two images, one on the screen and one far to its right.
void RegisterTwoImages(engine::Engine& engine, engine::Node** offScreen) {
    engine.Scenes().Register("Two", [offScreen](engine::Scene& scene, engine::Engine&) {
        engine::Node* canvas = scene.Root().CreateChild("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::Node* on = canvas->CreateChild("On");
        on->size = {128, 128};
        on->AddComponent<engine::Image>()->sprite = "gallery/star";
        engine::Node* off = canvas->CreateChild("Off");
        off->size = {128, 128};
        off->SetLocalPosition({4000, 0, 0});
        off->AddComponent<engine::Image>()->sprite = "gallery/button";
        *offScreen = off;
    });
}

TEST(LoadingScreenArt, ArtOffTheScreenIsMadeWhenFirstDrawn) {
    platform::testing::Offscreen out(540, 960);
    out.drawer->Sprites().immediate = false;
    platform::SdlSpriteCache& sprites = out.drawer->Sprites();
    engine::Engine engine;
    engine::Node* off = nullptr;
    RegisterTwoImages(engine, &off);
    platform::SdlScenePreparer preparer(engine, sprites);
    preparer.blocking = true; // the worker's time is real; this test's frames are not
    engine.Scenes().SetPreparer(&preparer);
    engine.SetScreenPixels({540, 960});
    engine.Scenes().LoadSceneAsync("Two");
    // Frames that update without drawing, until the scene activates.
    for (int i = 0; i < 600 && engine.Scenes().ActiveSceneName() != "Two"; ++i) engine.Tick(1.0f / 60);
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Two");
    EXPECT_TRUE(sprites.Holds("gallery/star"));
    EXPECT_FALSE(sprites.Holds("gallery/button")) << "art off the screen was made ahead";

    // Drawn, the image off the screen is made as it always was (this scene draws it anyway).
    const long waited = sprites.DrawTimeRasterCount();
    out.DrawScene(engine);
    EXPECT_TRUE(sprites.Holds("gallery/button"));
    EXPECT_EQ(sprites.DrawTimeRasterCount(), waited + 1) << "only the image off the screen was made while drawing";
    engine.Scenes().SetPreparer(nullptr);
}

} // namespace
