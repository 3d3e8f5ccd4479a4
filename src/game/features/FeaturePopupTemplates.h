#pragma once
#include "engine/core/Engine.h"

namespace game::features {

// Registers the retention features' popups under their paths: the calendar, the spin
// wheel, the tasks, the vote screen and the store.
void RegisterFeaturePopups(engine::Engine& engine);

} // namespace game::features
