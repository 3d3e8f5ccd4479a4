#include "app/lib/GameSession.h"

namespace runway {

// Filled in as the game's scenes arrive.
void RegisterGameContent(engine::Engine&) {}

} // namespace runway
