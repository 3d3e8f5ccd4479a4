#pragma once
#include "engine/core/Component.h"

namespace engine {

// Base of the interface elements the pointer acts on (buttons, input fields). A press
// that hits any graphic of the element's node or of its descendants goes to the nearest
// enabled such element above the hit, interactable or not, so a greyed-out button still
// keeps the press from whatever lies behind it.
class Selectable : public Component {
public:
    bool interactable = true;

    // `interactable`, active and enabled, and every canvas group above allows it.
    bool IsInteractable() const;
};

} // namespace engine
