#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {

// Plays a clip through the engine's audio backend. An effect source plays on one of the
// backend's channels; a `music` source plays on the one music stream (starting another
// music source replaces it).
//
// Play restarts the clip from the beginning; it does nothing while the source is not
// active and enabled, or without a clip. Disabling or destroying the source stops what it
// plays. With `playOnAwake` the clip starts whenever the source becomes enabled (the
// first time included). `volume` may change while playing: it is applied every frame.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1; // 0..1
    bool loop = false;
    bool playOnAwake = true;
    bool music = false;

    void Play();
    void Stop();
    // Started by this source and still sounding (paused by the application counts).
    bool IsPlaying() const;
    // The backend's voice of the last Play (0 before any, or after Stop).
    VoiceId Voice() const { return m_voice; }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    VoiceId m_voice = 0;
    float m_appliedVolume = 1;
};

} // namespace engine
