#pragma once
#include "engine/core/Node.h"

namespace game::features {

// "DailyReward": the calendar's owner with its content and its granting component.
void BuildDailyReward(engine::Node& root);
// The main menu's calendar button with its countdown and attention marker, at `position`.
void BuildDailyRewardButton(engine::Node& column, engine::Vec2 position);

} // namespace game::features
