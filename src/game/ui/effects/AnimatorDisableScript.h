#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace game {

// Switches an animator off from its own animation: an event named "AnimatorDisable" (put
// at a state's last key) calls AnimatorDisable, so a one-shot animation stops for good
// where it ends.
class AnimatorDisableScript : public engine::Component {
public:
    engine::Animator* Anim = nullptr;

    // The animation event that switches the animator off.
    static constexpr const char* EventName = "AnimatorDisable";

    void AnimatorDisable() {
        if (Anim) Anim->SetEnabled(false);
    }

protected:
    void Awake() override {
        if (Anim)
            Anim->AddEventListener(
                EventName, [this] { AnimatorDisable(); }, this);
    }
};

} // namespace game
