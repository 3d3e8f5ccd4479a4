#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace game::scenes {

// The splash scene: the logo over the splash art and the progress bar of the main
// menu's load (SplashSceneScript on "Splash").
void BuildSplashScene(engine::Scene& scene, engine::Engine& engine);

} // namespace game::scenes
