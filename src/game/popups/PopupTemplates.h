#pragma once
#include "engine/core/Engine.h"

namespace game::popups {

// Registers every popup template built so far under its path (PopupPaths.h). A popup
// whose template is missing never opens.
void RegisterPopupTemplates(engine::Engine& engine);

} // namespace game::popups
