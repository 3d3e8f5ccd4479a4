#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

#include <memory>

namespace game::popups {

// The level list ("Popups/LevelPopup") and the level-start popup ("Popups/StartPopup").
std::unique_ptr<engine::Node> BuildLevelPopup(engine::Engine& engine);
std::unique_ptr<engine::Node> BuildStartPopup(engine::Engine& engine);
void RegisterProgressionPopups(engine::Engine& engine);

} // namespace game::popups
