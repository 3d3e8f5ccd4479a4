#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

#include <memory>

namespace game::features {

// "Popups/StorePopup": the two free offers.
std::unique_ptr<engine::Node> BuildStorePopup(engine::Engine& engine);

} // namespace game::features
