/*
 * Turns a click on its node's button into opening the settings panel, followed by the button
 * sound.
 */
#include "game/shell/SettingPanelOpenScript.h"

#include "engine/ui/Button.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"

namespace game {

void SettingPanelOpenScript::Awake() {
    // The Button must be on the node before Awake; otherwise nothing is connected.
    if (auto* button = GetComponent<engine::Button>())
        m_click = button->AddListener([this] { SettingPanelOpen(); });
}

void SettingPanelOpenScript::SettingPanelOpen() {
    PopupControllerScript::SettingPanelOpen(SettingLayer);
    slots::PlayButtonSound();
}

} // namespace game
