/*
 * Opens the spin wheel panel on its fixed layer when the button on the same node is clicked.
 */
#include "game/features/spin_wheel/SpinWheelOpenButtonScript.h"

#include "engine/ui/Button.h"
#include "game/features/spin_wheel/SpinWheelManagerScript.h"
#include "game/features/spin_wheel/SpinWheelPopup.h"
#include "game/ui/PopupControllerScript.h"

namespace game {

void SpinWheelOpenButtonScript::Awake() {
    // The connection is kept in m_click for the component's lifetime.
    if (auto* button = GetComponent<engine::Button>()) m_click = button->AddListener([this] { OnButtonClick(); });
}

void SpinWheelOpenButtonScript::OnButtonClick() {
    PopupControllerScript::SpinWheelPanelOpen(SpinWheelLayer);
}

} // namespace game
