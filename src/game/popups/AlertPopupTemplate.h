#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

#include <memory>

namespace game::popups {

// The alert popup's template: a panel with a ribbon title, the alert icon, the body text,
// a close button and the store and exit buttons (both shown until DataSet picks).
std::unique_ptr<engine::Node> BuildAlertPopup(engine::Engine& engine);

} // namespace game::popups
