/*
 * Connects the button on its own node to TaskPanelOpen, which plays the click sound and then asks
 * the popup controller for the task panel; a node without a Button stays unconnected.
 */
#include "game/features/tasks/TaskMainButtonScript.h"

#include "engine/ui/Button.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"

namespace game {

void TaskMainButtonScript::Awake() {
    if (auto* button = GetComponent<engine::Button>()) m_click = button->AddListener([this] { TaskPanelOpen(); });
}

void TaskMainButtonScript::TaskPanelOpen() {
    slots::PlayButtonSound();
    PopupControllerScript::TaskPanelOpen();
}

} // namespace game
