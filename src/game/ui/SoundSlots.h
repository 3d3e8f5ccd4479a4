#pragma once
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"

// The click sound every button of the interface frame and the lower subsystems asks for.
// The sound manager lives in the shell, above them, and answers it while it exists; with
// no answer the call does nothing (an absent optional service is skipped).
namespace game::slots {

// SoundManagerScript::PlaySound(ButtonSound).
inline engine::StaticSlot<void()> PlayButtonSound;

} // namespace game::slots
