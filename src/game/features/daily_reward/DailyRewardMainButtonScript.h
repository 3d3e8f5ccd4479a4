#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"

namespace game {

// The main menu's daily-reward button: shows the countdown (or "Reward") and an attention
// marker while a reward is ready; opens the calendar.
class DailyRewardMainButtonScript : public engine::Component {
public:
    engine::Text* TimerText = nullptr;
    engine::Node* HintObject = nullptr;

    // The button's click handler.
    void DailyRewardPanelOpen();
    void UpdateTimerText(const std::string& timewithoutsign);
    void UpdateButton(bool status);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Connection m_click, m_timer, m_status;
};

} // namespace game
