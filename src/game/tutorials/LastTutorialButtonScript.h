#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

// The button of the tutorial's last panel: plays the button sound and closes the
// tutorial for good (LastTutorialCompleteFunction of the scene's tutorial). Sits on the
// button's node and answers its clicks.
class LastTutorialButtonScript : public engine::Component {
public:
    void ButtonClick();

protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

} // namespace game
