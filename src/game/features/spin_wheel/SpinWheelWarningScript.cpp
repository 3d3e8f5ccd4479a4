/*
 * Shows the warning card when the wheel's warning event fires and hides it again after ShowTime.
 */
#include "game/features/spin_wheel/SpinWheelWarningScript.h"

#include "game/features/spin_wheel/SpinWheelManagerScript.h"

namespace game {

void SpinWheelWarningScript::OnEnable() {
    // Without a manager at this moment nothing is connected, and the next try comes only with the
    // next enable.
    if (SpinWheelManagerScript::Instance)
        m_warning = SpinWheelManagerScript::Instance->eventClass.WarningPopup.Connect([this] { WarningPopupOpen(); });
}

void SpinWheelWarningScript::OnDisable() {
    m_warning.Release();
}

void SpinWheelWarningScript::WarningPopupOpen() {
    if (TitleText) TitleText->text = Title;
    if (DescriptionText) DescriptionText->text = Description;
    if (!Card) return;
    Card->SetActive(true);
    // Restarts the countdown: with warnings at 0 and 1.5 seconds, the card hides at 3.5 and not at
    // 2.
    StopRoutine("HideLater");
    StartRoutine("HideLater", HideLater());
}

engine::Routine SpinWheelWarningScript::HideLater() {
    co_await engine::Wait{ShowTime};
    if (Card) Card->SetActive(false);
}

} // namespace game
