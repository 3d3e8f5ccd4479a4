/*
 * Links the menu's reward button to the daily reward in both directions. While enabled it listens
 * to two static slots and copies what they carry into its label and marker; a tap raises the open
 * slot, which DailyRewardScript answers.
 */
#include "game/features/daily_reward/DailyRewardMainButtonScript.h"

#include "engine/ui/Button.h"
#include "game/features/daily_reward/DailyRewardScript.h"
#include "game/ui/SoundSlots.h"

namespace game {

void DailyRewardMainButtonScript::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        m_click = button->AddListener([this] { DailyRewardPanelOpen(); });
}

void DailyRewardMainButtonScript::OnEnable() {
    m_timer = DailyRewardScript::DailyRewardTimerTextUpdate.Connect(
        [this](const std::string& without, const std::string&) { UpdateTimerText(without); });
    m_status = DailyRewardScript::ButtonStatusUpdate.Connect([this](bool status) { UpdateButton(status); });
}

// Both handlers capture this, so they are dropped on disable and connected again by the next
// OnEnable; the click handler from Awake is kept.
void DailyRewardMainButtonScript::OnDisable() {
    m_timer.Release();
    m_status.Release();
}

void DailyRewardMainButtonScript::Start() {
    UpdateTimerText("Reward");
}

void DailyRewardMainButtonScript::DailyRewardPanelOpen() {
    DailyRewardScript::DailyRewardPanelOpen();
    slots::PlayButtonSound();
}

void DailyRewardMainButtonScript::UpdateTimerText(const std::string& timewithoutsign) {
    if (TimerText) TimerText->text = timewithoutsign;
}

void DailyRewardMainButtonScript::UpdateButton(bool status) {
    // False (a claim) hides the marker; true shows it.
    if (HintObject) HintObject->SetActive(status);
}

} // namespace game
