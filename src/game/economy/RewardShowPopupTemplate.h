#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

#include <memory>

namespace game {

// The reward popup's template: a dimming backdrop and a panel with the reward's icon and
// "+amount", a turning halo and a sparkle burst behind it.
std::unique_ptr<engine::Node> BuildRewardShowPopup(engine::Engine& engine);

// Registers it under "Popups/RewardShowPopup".
void RegisterRewardShowPopup(engine::Engine& engine);

} // namespace game
