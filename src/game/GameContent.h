#pragma once
#include "engine/core/Engine.h"

namespace game {

// Registers the game's three scenes ("Splash", "MainMenu", "GamePlay") and every popup
// template on the engine. Call once per engine, before the first scene loads.
void RegisterGame(engine::Engine& engine);

} // namespace game
