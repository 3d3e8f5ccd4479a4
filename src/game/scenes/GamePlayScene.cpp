#include "game/scenes/GamePlayScene.h"

#include "game/economy/CurrencyHeaderBuilder.h"
#include "game/scenes/SceneFrame.h"
#include "game/ui/BackButtonScript.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game::scenes {

namespace {
using engine::Vec2;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};
// Top left, just below the header.
constexpr Vec2 BackButtonPosition{-450, 680};
// Tap targets are at least 144 units (48 dp) on each side.
constexpr Vec2 BackButtonSize{150, 150};
} // namespace

void BuildGamePlayScene(engine::Scene& scene, engine::Engine& /*engine*/) {
    engine::Node& root = scene.Root();
    engine::Node* canvas = widgets::AddCanvas(root, "Canvas", MainCanvasOrder);
    widgets::AddImage(*canvas, "Background", art::LoadingBackground, {0, 0}, FullScreen);
    widgets::AddRect(*canvas, "Stage", {0, 0}, FullScreen);
    widgets::AddIconButton(*canvas, "BackButton", art::BackButton, BackButtonPosition, BackButtonSize)
        ->GetNode()
        ->AddComponent<BackButtonScript>();

    engine::Node& overlay = BuildOverlayCanvas(root);
    BuildCurrencyHeader(overlay.Find("Header"), HeaderStoreLayer);
    BuildRewardFlyIn(&overlay);
    BuildWallet(root);
    BuildPopupFrame(root);
}

} // namespace game::scenes
