#pragma once

namespace engine {
class Node;
}

namespace game {

// Where a level stands for the player: won, the one to play now, or not open yet.
enum class LevelState { Completed, Current, Locked };

// Shows the one mark of `state` among a level's three and hides the other two; the map's
// markers and the level list's entries look alike this way. A missing mark is skipped.
void ShowLevelLook(LevelState state, engine::Node* completedMark, engine::Node* currentMark,
                   engine::Node* lockedMark);

} // namespace game
