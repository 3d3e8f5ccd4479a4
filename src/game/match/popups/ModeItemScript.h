#pragma once
#include "engine/core/Component.h"

namespace game {

// One mode cell of the roulette.
class ModeItemScript : public engine::Component {
public:
    // The cell's highlight.
    engine::Node* SelectedIcon = nullptr;

    void SelectedIconStatus(bool status) {
        if (SelectedIcon) SelectedIcon->SetActive(status);
    }
};

} // namespace game
