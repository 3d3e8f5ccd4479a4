#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

// The dress-up area's button that switches to the makeup area. Sits on the button's node
// and answers its clicks. It plays no sound.
class MakeupButtonScript : public engine::Component {
public:
    // A tick mark on the button (optional); nothing in the game shows it yet.
    engine::Node* TickObject = nullptr;

    void TickStatus(bool status);
    // Fades the screen out and back in, switching areas while it is covered, then offers a
    // timed full-screen advertisement.
    void ButtonClick();
    // The switch itself: the dress-up bar goes, the makeup area comes with category 0, the
    // character moves to its makeup place, and the tutorial hears of it.
    void MakeupAreaActive();

protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

} // namespace game
