/*
 * Forwards the play control's press to LevelManagerScript, then plays the button sound.
 */
#include "game/progression/GameStartPanelOpenScript.h"

#include "game/progression/LevelManagerScript.h"
#include "game/ui/SoundSlots.h"

namespace game {

void GameStartPanelOpenScript::GameStartPanelOpen() {
    LevelManagerScript::ClickOnMapButtonStartGamePanelOpen();
    slots::PlayButtonSound();
}

} // namespace game
