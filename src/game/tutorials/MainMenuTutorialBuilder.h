#pragma once
#include "engine/core/Node.h"

namespace game {

class MainMenuTutorialScript;

namespace tutorials {

// Builds under `root` the node "MainMenuTutorial" with the main-menu tutorial and its
// canvas "MainMenuTutorialCanvas" (the tutorial canvas's order): the full-screen input
// blocker "UiBlockPanel" and the start panel "StartPanel", a card pointing at the
// level-start popup's buttons. The tutorial's first frame decides what shows.
MainMenuTutorialScript* BuildMainMenuTutorial(engine::Node& root);

} // namespace tutorials
} // namespace game
