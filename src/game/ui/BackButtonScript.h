#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

// The gameplay back button: asks before leaving the match. Sits on the button's node and
// answers its clicks.
class BackButtonScript : public engine::Component {
public:
    // Plays the button sound, opens the exit alert on layer 10 and offers a timed
    // full-screen advertisement.
    void BackButtonClick();

protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

} // namespace game
