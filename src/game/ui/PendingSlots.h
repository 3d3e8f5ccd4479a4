#pragma once
#include "engine/core/Signal.h"

// Slots and services the interface frame calls whose owners are not built yet. Each
// entry moves to its owner when that class is built, and its callers switch to the
// owner's slot then. An entry with no answer does nothing, which is what the callers
// expect while the owner is missing (an optional service that is absent is skipped).
namespace game::slots {

// Stand-in for SoundManagerScript::Instance->PlaySound(ButtonSound), guarded by the
// instance test; the sound manager answers it until its callers call it directly.
inline engine::Signal<void()> PlayButtonSound;

} // namespace game::slots
