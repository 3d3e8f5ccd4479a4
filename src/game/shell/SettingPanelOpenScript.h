#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

// The main menu's settings button. Sits on the button's node and answers its clicks.
class SettingPanelOpenScript : public engine::Component {
public:
    // Opens the settings popup on layer 3, then plays the button sound.
    void SettingPanelOpen();

    static constexpr int SettingLayer = 3;

protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

} // namespace game
