#pragma once
#include "engine/core/Component.h"

namespace game {

// The main menu's level-list button.
class LevelPanelOpenScript : public engine::Component {
public:
    // Opens the level list, then plays the button sound.
    void levelPanelOpen();
};

} // namespace game
