#pragma once
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"

// "Save my look": the buttons on the dress-up preview and on the results popups ask for
// a picture of the player's look; the gameplay scene's LookSnapshotScript answers while it
// exists (with no answer a tap does nothing).
namespace game::look_snapshot {

// LookSnapshotScript::SaveLookFunction(): draws the look and tells the player where it went.
inline engine::StaticSlot<void()> SaveLook;

} // namespace game::look_snapshot
