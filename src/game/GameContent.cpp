/*
 * Gives the engine one builder function per scene name, then registers the popup templates; the
 * builders are passed as functions, so no scene is built by these calls themselves.
 */
#include "game/GameContent.h"

#include "game/popups/PopupTemplates.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/SplashScene.h"

namespace game {

void RegisterGame(engine::Engine& engine) {
    auto& scenes = engine.Scenes();
    scenes.Register(scene_names::Splash, scenes::BuildSplashScene);
    scenes.Register(scene_names::MainMenu, scenes::BuildMainMenuScene);
    scenes.Register(scene_names::GamePlay, scenes::BuildGamePlayScene);
    popups::RegisterPopupTemplates(engine);
}

} // namespace game
