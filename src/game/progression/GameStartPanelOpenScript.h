#pragma once
#include "engine/core/Component.h"

namespace game {

// The main menu's play control.
class GameStartPanelOpenScript : public engine::Component {
public:
    // Glides to the current level's marker and opens its start popup, then plays the
    // button sound.
    void GameStartPanelOpen();
};

} // namespace game
