/*
 * Drives one backend voice per source: the enable and disable hooks start and end it, and
 * LateUpdate passes on volume changes made in between.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Engine.h"

namespace engine {

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || !clip) return;
    IAudioBackend& audio = GetEngine().Audio();
    if (m_voice) audio.Stop(m_voice);
    m_voice = music ? audio.PlayMusic(*clip, volume, loop) : audio.PlayEffect(*clip, volume, loop);
    m_appliedVolume = volume;
}

void AudioSource::Stop() {
    // The node and engine checks let this run on a detached source, where GetEngine would assert;
    // the id is cleared either way.
    if (m_voice && GetNode() && GetNode()->GetEngine()) GetEngine().Audio().Stop(m_voice);
    m_voice = 0;
}

bool AudioSource::IsPlaying() const {
    return m_voice && GetNode() && GetNode()->GetEngine() && GetEngine().Audio().IsPlaying(m_voice);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
    if (m_voice && volume != m_appliedVolume) {
        GetEngine().Audio().SetVolume(m_voice, volume);
        m_appliedVolume = volume;
    }
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
