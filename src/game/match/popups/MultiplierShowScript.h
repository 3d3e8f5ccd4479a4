#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace game {

// One cell of the results popup's multiplier bar.
class MultiplierShowScript : public engine::Component {
public:
    engine::Text* MultiplierText = nullptr;
    // The highlight.
    engine::Node* SelectedImage = nullptr;

    // Shows "X" followed by `multiplier`.
    void TextUpdate(int32_t multiplier);
    void SelectImageStatus(bool status);
};

} // namespace game
