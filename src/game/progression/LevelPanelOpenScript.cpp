/*
 * Reaches the level manager through its static slot, so the button needs no pointer to it.
 */
#include "game/progression/LevelPanelOpenScript.h"

#include "game/progression/LevelManagerScript.h"
#include "game/ui/SoundSlots.h"

namespace game {

void LevelPanelOpenScript::levelPanelOpen() {
    LevelManagerScript::LevelPanelOpen();
    slots::PlayButtonSound();
}

} // namespace game
