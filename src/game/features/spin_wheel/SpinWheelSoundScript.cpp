#include "game/features/spin_wheel/SpinWheelSoundScript.h"

#include "game/features/FeaturePendingSlots.h"
#include "game/ui/PendingSlots.h"

namespace game {

void SpinWheelSoundScript::ButtonClickSound() {
    slots::PlayButtonSound();
}
void SpinWheelSoundScript::SpinWheelPointerSound() {
    feature_slots::PlaySound(SpinWheelPointer);
}
void SpinWheelSoundScript::SpinWheelSoundStart() {
    feature_slots::PlaySoundLoop(SpinWheelAudioClip);
}
void SpinWheelSoundScript::SpinWheelSoundStop() {
    feature_slots::StopSoundLoop(SpinWheelAudioClip);
}

} // namespace game
