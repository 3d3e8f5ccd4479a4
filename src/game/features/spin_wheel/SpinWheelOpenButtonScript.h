#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

// The main menu's spin-wheel button.
class SpinWheelOpenButtonScript : public engine::Component {
public:
    static constexpr int SpinWheelLayer = 6;
    void OnButtonClick();

protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

} // namespace game
