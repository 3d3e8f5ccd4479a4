/*
 * Runs one endless routine from Start that slides the material's texture offset, pausing between
 * sweeps.
 */
#include "game/ui/effects/UIAnimation.h"

namespace game {

void UIAnimation::Start() {
    ButtonDisableCheck = true;
    StartRoutine("Sweep", Sweep());
}

engine::Routine UIAnimation::Sweep() {
    while (true) {
        offsetPlus = SweepStart;
        if (button) {
            // Read once per sweep, so a change halfway through waits for the next sweep; steps and
            // pauses run regardless.
            ButtonDisableCheck = button->interactable;
            if (EffectImage) EffectImage->SetActive(ButtonDisableCheck);
        }
        while (offsetPlus >= offsetMinus) {
            co_await engine::Wait{StepTime};
            offsetPlus -= SweepStep;
            if (ButtonDisableCheck && material) material->SetMainTextureOffset({offsetPlus, 0});
        }
        co_await engine::Wait{DelayTime};
    }
}

} // namespace game
