/*
 * Fades nothing gradually: a call on the shared slot switches the canvas group's alpha at once,
 * and is answered only while this component is enabled.
 */
#include "game/shell/MainMenuOtherButtonCanvasScript.h"

namespace game {

void MainMenuOtherButtonCanvasScript::OnEnable() {
    m_statusAnswer =
        MainMenuOtherButtonStatus.Connect([this](bool status) { MainMenuOtherButtonStatusFunction(status); });
}

void MainMenuOtherButtonCanvasScript::Start() {
    // Starts visible, whatever alpha the group was built with.
    MainMenuOtherButtonStatusFunction(true);
}

void MainMenuOtherButtonCanvasScript::OnDisable() {
    m_statusAnswer.Release();
}

void MainMenuOtherButtonCanvasScript::MainMenuOtherButtonStatusFunction(bool status) {
    if (MainMenuCanvasGroup) MainMenuCanvasGroup->alpha = status ? 1.f : 0.f;
}

} // namespace game
