/*
 * Keeps one tab selected without the tabs knowing each other: a click sends false through the
 * controller's shared slot, which each enabled tab answers, and the clicked tab then selects
 * itself.
 */
#include "game/shell/MainMenuButtonScript.h"

#include "game/shell/MainMenuControllerScript.h"
#include "game/ui/PopupControllerScript.h"

namespace game {

void MainMenuButtonScript::Awake() {
    if (MenuButton) m_click = MenuButton->AddListener([this] { ButtonClick(); });
}

void MainMenuButtonScript::OnEnable() {
    m_allButtonDisable = MainMenuControllerScript::AllButtonDisable.Connect(
        [this](bool status) { SelectedImageStatus(status); });
}

void MainMenuButtonScript::OnDisable() {
    m_allButtonDisable.Release();
}

void MainMenuButtonScript::ButtonClick() {
    PopupControllerScript::PreviousPanelClose();
    // Must come before selecting: this tab answers the call too and would lose its own selection.
    MainMenuControllerScript::AllButtonDisable(false);
    SelectedImageStatus(true);
}

void MainMenuButtonScript::SelectedImageStatus(bool staus) {
    if (SelectedImage) SelectedImage->SetActive(staus);
    if (MenuButton) MenuButton->interactable = !staus;
}

} // namespace game
