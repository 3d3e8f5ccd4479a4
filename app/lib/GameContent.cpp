#include "app/lib/GameSession.h"
#include "game/GameContent.h"

namespace runway {

void RegisterGameContent(engine::Engine& engine) { game::RegisterGame(engine); }

} // namespace runway
