#pragma once
#include "engine/audio/AudioBackend.h"
#include "platform/sdl2/PlatformLog.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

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
//
// Opening a real device can take a tenth of a second (longer when it fails), so a run
// starts it on a thread (StartOpening) and polls Settle() between frames: the game draws
// its first frames meanwhile. Until it has settled the mixer plays nothing (effects are
// dropped, music asked for is remembered and starts once the device is open).
class SdlMixerAudio final : public engine::IAudioBackend {
public:
    static constexpr int Channels = 32;

    SdlMixerAudio(std::string assetsDir, PlatformLog& log) : m_assetsDir(std::move(assetsDir)), m_log(log) {}
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    // Opens and waits for the device; true when sound (real or dummy) is on.
    bool Open();
    // Starts opening the device on a thread; returns at once.
    void StartOpening();
    enum class State { Closed, Opening, Open, Failed };
    // Between frames: finishes an opening whose thread is done (main-thread work and the
    // log lines) and says where it stands. Never waits.
    State Settle();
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
    // The opening's last steps on the main thread: the dummy fallback, channels, log.
    bool FinishOpening();

    struct MusicRequest {
        std::string clip;
        float volume = 1;
        bool loop = false;
        engine::VoiceId voice = 0;
    };

    std::string m_assetsDir;
    PlatformLog& m_log;
    bool m_open = false;
    State m_state = State::Closed;
    std::thread m_opener;
    std::atomic<bool> m_openerDone{false};
    bool m_deviceOpened = false; // the thread's result, read once it is done
    std::string m_deviceError;
    std::unique_ptr<MusicRequest> m_waitingMusic;
    bool m_paused = false;
    std::string m_driver;
    std::map<std::string, Sound> m_sounds;
    std::map<std::string, bool> m_reported; // names whose load failure was written
    engine::VoiceId m_channelVoice[Channels] = {};
    engine::VoiceId m_musicVoice = 0;
    engine::VoiceId m_nextVoice = 1;
};

} // namespace platform
