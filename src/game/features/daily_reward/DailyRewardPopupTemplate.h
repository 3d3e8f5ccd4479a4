#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

#include <memory>

namespace game::features {

// "Popups/DailyRewardPopup": the calendar with one button per day of the shipped calendar.
std::unique_ptr<engine::Node> BuildDailyRewardPopup(engine::Engine& engine);

} // namespace game::features
