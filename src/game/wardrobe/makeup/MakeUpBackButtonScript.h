#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

// The makeup area's button back to the dress-up area. Sits on the button's node and
// answers its clicks.
class MakeUpBackButtonScript : public engine::Component {
public:
    // Plays the button sound, fades the screen out and back in, switching areas while it
    // is covered, then offers a timed full-screen advertisement.
    void ButtonClick();
    // The switch itself: the dress-up bar comes back, the makeup area goes, the character
    // returns to its default place, and the tutorial hears of it.
    void MakeupAreaActive();

protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

} // namespace game
