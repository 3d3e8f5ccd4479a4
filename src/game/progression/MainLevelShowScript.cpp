/*
 * Writes the number once at start; the 64-bit sum cannot overflow at the largest level.
 */
#include "game/progression/MainLevelShowScript.h"

#include "game/progression/LevelManagerScript.h"

#include <string>

namespace game {

void MainLevelShowScript::Start() {
    if (LevelText) LevelText->text = std::to_string(int64_t(LevelManagerScript::GetCurrentLevel()) + 1);
}

} // namespace game
