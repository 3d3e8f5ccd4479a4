#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace game::scenes {

// The gameplay scene's frame: the runway backdrop, the back button with its exit alert,
// the header's place and the popup frame. The wardrobe and the stage are built by their
// own parts into the empty "Canvas/Stage".
void BuildGamePlayScene(engine::Scene& scene, engine::Engine& engine);

} // namespace game::scenes
