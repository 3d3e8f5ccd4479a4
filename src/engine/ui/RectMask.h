#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the node's children to the node's rectangle (its axis-aligned bounds on screen):
// they neither draw nor take the pointer outside it. A scroll view clips its viewport the
// same way without this component.
class RectMask : public Component {};

} // namespace engine
