#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace game {

// Answers "is the pointer over the interface?", so that world input (the map's camera
// drag) can ignore presses that begin on a button or panel.
class UIDetectScript : public engine::Component {
public:
    // True when at least one interface element (a graphic that takes the pointer) lies
    // under the current pointer position of `engine`.
    static bool IsPointerOverUIObject(engine::Engine& engine);
};

} // namespace game
