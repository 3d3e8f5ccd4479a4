#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

// A bouncy scale-in: every time it is shown the node grows from nothing to full size in
// 1 s with an out-bounce ease, on real time (a paused game still sees it); then
// AnimationComplete runs. Hiding it pauses the tweens on its node.
class ScaleUpAnimationWithBounceEffectScript : public engine::Component {
public:
    engine::Signal<void()> AnimationComplete;

    // Seconds of the scale-in.
    static constexpr float ScaleTime = 1.f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
