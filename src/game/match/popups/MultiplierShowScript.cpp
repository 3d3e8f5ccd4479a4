/*
 * Sets a multiplier cell's label and highlight, and skips whichever of the two has not been
 * assigned.
 */
#include "game/match/popups/MultiplierShowScript.h"

#include <string>

namespace game {

void MultiplierShowScript::TextUpdate(int32_t multiplier) {
    if (MultiplierText) MultiplierText->text = "X" + std::to_string(multiplier);
}

void MultiplierShowScript::SelectImageStatus(bool status) {
    if (SelectedImage) SelectedImage->SetActive(status);
}

} // namespace game
