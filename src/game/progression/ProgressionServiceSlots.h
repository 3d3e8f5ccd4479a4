#pragma once
#include "engine/core/Signal.h"

#include <string>

// Services of the shell that level progression calls, which live above it: the main-menu
// scene joins each to its service. With no answer a call does nothing: the service is
// optional, as an absent one is skipped.
namespace game::slots {

// CustomAnaltyics::GameStartAnaltyics(mode, level, kind), which skips the event until the
// analytics are initialized: the game-start progression event of a match.
inline engine::StaticSlot<void(int mode, int level, std::string kind)> GameStartAnaltyics;

} // namespace game::slots
