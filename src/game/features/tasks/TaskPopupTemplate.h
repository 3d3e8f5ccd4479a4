#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

#include <memory>

namespace game::features {

// "Popups/TaskPopup": the daily tasks' panel with its rows.
std::unique_ptr<engine::Node> BuildTaskPopup(engine::Engine& engine);

} // namespace game::features
