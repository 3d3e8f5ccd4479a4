#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The wheel's sounds, each only when there is a sound manager.
class SpinWheelSoundScript : public engine::Component {
public:
    // The looping spin sound's source while it plays.
    engine::Ref<engine::AudioSource> SpinWheelBgSound;

    void ButtonClickSound();
    void SpinWheelPointerSound();
    // Starts the looping spin sound; SpinWheelSoundStop stops it.
    void SpinWheelSoundStart();
    void SpinWheelSoundStop();
};

} // namespace game
