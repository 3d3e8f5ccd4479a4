#pragma once
#include "engine/core/Signal.h"

#include <string>

// Services level progression calls whose owners are being built elsewhere. Each entry
// moves to its owner when it lands, and the callers switch to the owner's call then. With
// no answer a call does nothing: the service is optional, as an absent one is skipped.
namespace game::slots {

// Stand-in for CustomAnaltyics::GameStartAnaltyics(mode, level, kind), guarded by the
// analytics' initialized test: the game-start progression event of a match.
inline engine::Signal<void(int mode, int level, std::string kind)> GameStartAnaltyics;

} // namespace game::slots
