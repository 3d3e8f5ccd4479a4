#pragma once
#include "engine/core/Node.h"

namespace game::features {

// "SpinWheel": the wheel's manager with its sectors' rewards, the price, the
// advertisement spins, the grant and the sounds, and the events bound between them.
void BuildSpinWheel(engine::Node& root);
// The main menu's spin-wheel button at `position` of a side column.
void BuildSpinWheelButton(engine::Node& column, engine::Vec2 position);

} // namespace game::features
