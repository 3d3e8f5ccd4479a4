#pragma once
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"

// Services of higher subsystems that the rig calls. An entry with no answer does nothing,
// which is what an absent optional service means.
namespace game::rig_slots {

// SoundManagerScript::PlaySound(ScoreAdd): the sound manager answers it while it exists.
inline engine::StaticSlot<void()> PlayScoreAddSound;

} // namespace game::rig_slots
