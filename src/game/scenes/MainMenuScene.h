#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace game::scenes {

// The main menu: the bottom bar of tabs (map selected), the settings button among the
// menu's other buttons, the header's place, and the popup frame. The world map, the
// profile and the feature buttons are built by their own parts into the empty places
// "WorldMap", "Canvas/OtherButtons/Profile" (with the avatar and name panels),
// "Canvas/OtherButtons/LeftButtons" and ".../RightButtons".
void BuildMainMenuScene(engine::Scene& scene, engine::Engine& engine);

} // namespace game::scenes
