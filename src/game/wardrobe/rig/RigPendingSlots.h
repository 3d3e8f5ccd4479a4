#pragma once
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"

// Services the rig calls whose owners are not built yet. Each entry moves to its owner
// when that class is built, and its callers switch to the owner then. An entry with no
// answer does nothing, which is what an absent optional service means.
namespace game::rig_slots {

// Stand-in for SoundManagerScript::Instance->PlaySound(ScoreAdd), guarded by the instance
// test: the sound manager answers it while it exists.
inline engine::StaticSlot<void()> PlayScoreAddSound;

} // namespace game::rig_slots
