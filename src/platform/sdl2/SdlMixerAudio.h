#pragma once
#include "engine/audio/AudioBackend.h"
#include "platform/sdl2/PlatformLog.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

// Sound through SDL_mixer: effects on `Channels` mixer channels, one music stream. Clips
// are WAV or OGG files under the assets' sounds/ folder (see engine::ResolveSoundFile),
// decoded on first play and kept.
//
// Opening: when the sound device cannot be opened, the mixer retries on SDL's dummy
// driver (the game runs and keeps time, silently); when even that fails, Open returns
// false and the caller falls back to the null backend. Either way one warning says so.
class SdlMixerAudio final : public engine::IAudioBackend {
public:
    static constexpr int Channels = 32;

    SdlMixerAudio(std::string assetsDir, PlatformLog& log) : m_assetsDir(std::move(assetsDir)), m_log(log) {}
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    bool Open();
    bool IsOpen() const { return m_open; }
    // The SDL audio driver in use ("pulseaudio", "dummy", ...).
    const std::string& Driver() const { return m_driver; }

    std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& name) override;
    int ChannelCount() const override { return Channels; }
    engine::VoiceId PlayEffect(const engine::AudioClip& clip, float volume, bool loop,
                               int channel = AnyChannel) override;
    engine::VoiceId PlayMusic(const engine::AudioClip& clip, float volume, bool loop) override;
    void Stop(engine::VoiceId voice) override;
    bool IsPlaying(engine::VoiceId voice) const override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    void StopAllEffects() override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetPaused(bool paused) override;

private:
    struct Sound {
        std::shared_ptr<const engine::AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
        bool broken = false; // reported; never tried again
    };
    Sound* Find(const engine::AudioClip& clip);
    void ReportBroken(Sound& sound, const std::string& what);
    int ChannelOf(engine::VoiceId voice) const;

    std::string m_assetsDir;
    PlatformLog& m_log;
    bool m_open = false;
    bool m_paused = false;
    std::string m_driver;
    std::map<std::string, Sound> m_sounds;
    std::map<std::string, bool> m_reported; // names whose load failure was written
    engine::VoiceId m_channelVoice[Channels] = {};
    engine::VoiceId m_musicVoice = 0;
    engine::VoiceId m_nextVoice = 1;
};

} // namespace platform
