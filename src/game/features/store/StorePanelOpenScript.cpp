/*
 * Opens the store at its own popup layer, from the tab's click or from the currency header's
 * signal. The click listener is made once in Awake, while the header's connection lasts only from
 * enable to disable.
 */
#include "game/features/store/StorePanelOpenScript.h"

#include "engine/ui/Button.h"
#include "game/economy/CurrencyPanelScript.h"
#include "game/shell/MainMenuButtonScript.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"

namespace game {

void StorePanelOpenScript::Awake() {
    // The tab's own listener has selected it by the time this one runs.
    if (auto* button = GetComponent<engine::Button>()) m_click = button->AddListener([this] { StorePanelOpen(); });
}

void StorePanelOpenScript::OnEnable() {
    m_storeButton = CurrencyPanelScript::StoreButtonUpdate.Connect([this] { StoreButtonPress(); });
}

void StorePanelOpenScript::OnDisable() {
    m_storeButton.Release();
}

void StorePanelOpenScript::StorePanelOpen() {
    PopupControllerScript::StorePanelOpen(StoreLayer);
    slots::PlayButtonSound();
}

void StorePanelOpenScript::StoreButtonPress() {
    // Must come before opening: selecting the tab closes open popups, which would include a store
    // opened first.
    if (MainMenuButton) MainMenuButton->ButtonClick();
    StorePanelOpen();
}

} // namespace game
