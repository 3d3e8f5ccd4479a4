#pragma once
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"

// Slots the shell calls whose owners live in subsystems being built beside it. Each entry
// moves to its owner when that class lands, and the shell's callers switch to it then.
// An entry with no answer does nothing.
namespace game::shell_slots {

// LevelManagerScript::ClickOnMapButtonStartGamePanelOpen: brings the map back to the
// current level after a popup of the main menu closes.
inline engine::StaticSlot<void()> ClickOnMapButtonStartGamePanelOpen;

} // namespace game::shell_slots
