#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/ui/effects/SweepMaterial.h"

namespace game {

// A light sweep across a button: every DelayTime seconds a highlight runs across it in
// 14 steps of 0.05 s (texture offsets 0.6 down to -0.7). With a `button`, each sweep
// starts by looking at it: a button that is not interactable shows no overlay and no
// sweep until it is interactable again.
//
// The routine starts on the first frame and, like every routine, stops when the node is
// hidden; it is not started again when the node shows again.
class UIAnimation : public engine::Component {
public:
    // The sweep overlay (shown or hidden with the button's state).
    engine::Node* EffectImage = nullptr;
    // Seconds between two sweeps.
    float DelayTime = 3;
    SweepMaterial* material = nullptr;
    // The texture offset now, and where a sweep ends.
    float offsetPlus = 0.7f;
    float offsetMinus = -0.7f;
    // True while the sweep is shown.
    bool ButtonDisableCheck = true;
    // Optional: the button whose interactable flag gates the sweep.
    engine::Button* button = nullptr;

    // The offset a sweep starts from, the step and its seconds.
    static constexpr float SweepStart = 0.7f;
    static constexpr float SweepStep = 0.1f;
    static constexpr float StepTime = 0.05f;

protected:
    void Start() override;

private:
    engine::Routine Sweep();
};

} // namespace game
