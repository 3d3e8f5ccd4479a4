#pragma once
#include "engine/core/Component.h"

namespace game {

// An empty popup component: nothing on its first frame, nothing per frame.
class FadeOutPopup : public engine::Component {};

} // namespace game
