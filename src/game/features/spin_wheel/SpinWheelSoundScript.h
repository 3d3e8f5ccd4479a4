#pragma once
#include "engine/core/Component.h"

namespace game {

// The wheel's sounds, each only when there is a sound manager.
class SpinWheelSoundScript : public engine::Component {
public:
    void ButtonClickSound();
    void SpinWheelPointerSound();
    // Starts the looping spin sound; SpinWheelSoundStop stops it.
    void SpinWheelSoundStart();
    void SpinWheelSoundStop();

    static constexpr const char* SpinWheelPointer = "SpinWheelPointer";
    static constexpr const char* SpinWheelAudioClip = "SpinWheelAudioClip";
};

} // namespace game
