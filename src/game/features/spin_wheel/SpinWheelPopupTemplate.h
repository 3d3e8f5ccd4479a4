#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

#include <memory>

namespace game::features {

// "Popups/SpinWheelPopup": the wheel with its sectors, pointer, buttons and notice.
std::unique_ptr<engine::Node> BuildSpinWheelPopup(engine::Engine& engine);

} // namespace game::features
