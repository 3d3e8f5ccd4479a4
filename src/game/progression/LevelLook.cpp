/*
 * Turns one level state into the visibility of three marks. Each mark present is set on every
 * call, so one shown earlier never lingers.
 */
#include "game/progression/LevelLook.h"

#include "engine/core/Node.h"

namespace game {

void ShowLevelLook(LevelState state, engine::Node* completedMark, engine::Node* currentMark,
                   engine::Node* lockedMark) {
    if (completedMark) completedMark->SetActive(state == LevelState::Completed);
    if (currentMark) currentMark->SetActive(state == LevelState::Current);
    if (lockedMark) lockedMark->SetActive(state == LevelState::Locked);
}

} // namespace game
