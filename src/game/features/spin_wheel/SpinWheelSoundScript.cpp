/*
 * Plays the wheel's click, pointer and spin sounds, and keeps hold of the looping one so that it
 * can be stopped.
 */
#include "game/features/spin_wheel/SpinWheelSoundScript.h"

#include "game/features/FeatureServices.h"
#include "game/ui/SoundSlots.h"

namespace game {

void SpinWheelSoundScript::ButtonClickSound() {
    slots::PlayButtonSound();
}
void SpinWheelSoundScript::SpinWheelPointerSound() {
    features::PlayClip(&SoundManagerScript::SpinWheelPointer);
}
// Stops first, so a second start cannot leave an earlier loop running with nothing referring to
// it.
void SpinWheelSoundScript::SpinWheelSoundStart() {
    SpinWheelSoundStop();
    SpinWheelBgSound = features::PlayClipLoop(&SoundManagerScript::SpinWheelAudioClip);
}
void SpinWheelSoundScript::SpinWheelSoundStop() {
    // Empty when no loop was started or its source is gone, so stopping twice is harmless.
    if (engine::AudioSource* source = SpinWheelBgSound.Get()) {
        source->Stop();
        source->loop = false;
    }
    SpinWheelBgSound = {};
}

} // namespace game
