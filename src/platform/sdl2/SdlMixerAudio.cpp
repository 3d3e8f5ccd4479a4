/*
 * Plays effects and music through SDL_mixer, with the device opened on a helper thread.
 * StartOpening launches the thread, and Settle, called on the main thread, collects its result and
 * starts any music asked for meanwhile. Each accepted sound gets a rising voice number, which
 * Stop, SetVolume and IsPlaying match against the waiting request, the music voice and the channel
 * table. Zero means no voice. Clips are looked up by name in m_sounds, whose entries own the
 * decoded data until the destructor frees it.
 */
#include "platform/sdl2/SdlMixerAudio.h"

#include "engine/audio/SoundFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

namespace platform {

namespace {
// Clamps, scales to SDL_mixer's 0..128 and rounds to nearest: 0.7 gives 89.6, plus 0.5 is 90.1, so
// 90.
int MixVolume(float v) {
    return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    // Undoes the init above, so that a retry starts the subsystem afresh and reads the driver hint
    // again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}
} // namespace

SdlMixerAudio::~SdlMixerAudio() {
    if (m_opener.joinable()) {
        m_opener.join();
        FinishOpening(); // so that what the thread opened is closed below
    }
    if (!m_open) return;
    // Playback stops before the chunks and music it uses are freed, and the mixer closes only
    // after that.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, sound] : m_sounds) {
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
        if (sound.music) Mix_FreeMusic(sound.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Also works when StartOpening has already run: it waits for that thread instead of starting
// another. After a failed opening it returns false without a new try.
bool SdlMixerAudio::Open() {
    if (m_state == State::Closed) StartOpening();
    if (m_opener.joinable()) m_opener.join();
    return Settle() == State::Open;
}

void SdlMixerAudio::StartOpening() {
    if (m_state != State::Closed) return;
    m_state = State::Opening;
    m_openerDone = false;
    // Only the real device's open runs here: no hints, no log (neither is thread-safe).
    m_opener = std::thread([this] {
        Mix_Init(MIX_INIT_OGG);
        m_deviceOpened = OpenDevice();
        if (!m_deviceOpened) m_deviceError = SDL_GetError(); // SDL keeps errors per thread
        // SDL frees a thread's own storage (its error text) only for threads it started.
        SDL_TLSCleanup();
        // The release store pairs with the acquire load in Settle, so the main thread sees
        // m_deviceOpened and m_deviceError complete once the flag reads true.
        m_openerDone.store(true, std::memory_order_release);
    });
}

SdlMixerAudio::State SdlMixerAudio::Settle() {
    if (m_state == State::Opening && m_openerDone.load(std::memory_order_acquire)) {
        if (m_opener.joinable()) m_opener.join();
        m_state = FinishOpening() ? State::Open : State::Failed;
        if (m_waitingMusic && m_open) {
            const MusicRequest request = *m_waitingMusic;
            m_waitingMusic.reset();
            if (auto clip = LoadClip(request.clip)) {
                // PlayMusic assigns a fresh number, but the caller already holds the one given
                // while opening, so that one is put back: promised 1, assigned 2, kept 1.
                if (PlayMusic(*clip, request.volume, request.loop)) m_musicVoice = request.voice;
            }
        }
        // If opening failed, the request is dropped here and its voice stops counting as playing.
        m_waitingMusic.reset();
    }
    return m_state;
}

bool SdlMixerAudio::FinishOpening() {
    // The destructor calls this after any join, even when Settle has already finished the opening.
    if (m_open) return true;
    if (!m_deviceOpened) {
        const std::string reason = m_deviceError;
        // No device: the dummy driver still keeps the mixer's time, silently. It opens at once.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenDevice()) {
            m_log.Warning("audio: no sound device (" + reason + "); the game runs silent");
            Mix_Quit();
            return false;
        }
        m_log.Warning("audio: no sound device (" + reason + "); the game runs silent on the dummy driver");
    }
    m_open = true;
    Mix_AllocateChannels(Channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    m_driver = driver ? driver : "";
    m_log.Info("audio: SDL_mixer on the " + m_driver + " driver, " + std::to_string(Channels) + " channels");
    return true;
}

std::shared_ptr<const engine::AudioClip> SdlMixerAudio::LoadClip(const std::string& name) {
    if (auto it = m_sounds.find(name); it != m_sounds.end())
        return it->second.broken ? nullptr : it->second.clip;
    // A name that failed once gives null from then on, without another file lookup or log line.
    if (name.empty() || m_reported[name]) return nullptr;
    std::vector<std::string> tried;
    const std::string path = engine::ResolveSoundFile(m_assetsDir, name, &tried);
    if (path.empty()) {
        std::string list;
        for (const auto& t : tried)
            list += (list.empty() ? "" : ", ") + t;
        m_log.Error("sound \"" + name + "\": missing file (looked for " + list + ")");
        m_reported[name] = true;
        return nullptr;
    }
    std::string why;
    const auto length = engine::ReadSoundLength(path, &why);
    if (!length) {
        m_log.Error("sound \"" + name + "\": cannot read " + path + ": " + why);
        m_reported[name] = true;
        return nullptr;
    }
    // Only the clip's description is stored; chunk and music stay null until the first play as an
    // effect or as music.
    Sound& sound = m_sounds[name];
    sound.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{name, float(*length), path});
    return sound.clip;
}

// Gives null until the device is open, which is what drops effects during the opening. The pointer
// stays valid as more sounds are added, since map entries do not move.
SdlMixerAudio::Sound* SdlMixerAudio::Find(const engine::AudioClip& clip) {
    if (!m_open || clip.name.empty()) return nullptr;
    auto it = m_sounds.find(clip.name);
    if (it == m_sounds.end()) {
        if (!LoadClip(clip.name)) return nullptr;
        it = m_sounds.find(clip.name);
    }
    return it->second.broken ? nullptr : &it->second;
}

void SdlMixerAudio::ReportBroken(Sound& sound, const std::string& what) {
    // The flag covers both uses: a file that failed to decode as music is refused as an effect as
    // well.
    sound.broken = true;
    m_log.Error("sound \"" + sound.clip->name + "\": cannot decode " + sound.clip->path + " as " + what +
                ": " + Mix_GetError());
}

int SdlMixerAudio::ChannelOf(engine::VoiceId voice) const {
    // Zero also marks channels with no voice, so searching for it would match one of those.
    if (voice == 0) return -1;
    for (int i = 0; i < Channels; ++i)
        if (m_channelVoice[i] == voice) return i;
    return -1;
}

engine::VoiceId SdlMixerAudio::PlayEffect(const engine::AudioClip& clip, float volume, bool loop,
                                          int channel) {
    if (channel < AnyChannel || channel >= Channels) return 0;
    Sound* sound = Find(clip);
    if (!sound) return 0;
    if (!sound->chunk) {
        sound->chunk = Mix_LoadWAV(sound->clip->path.c_str());
        if (!sound->chunk) {
            ReportBroken(*sound, "a sound effect");
            return 0;
        }
    }
    if (channel == AnyChannel) {
        // A free channel, else the one whose sound started longest ago.
        int oldest = 0;
        // Voice numbers only rise, so the lowest is the oldest. With all channels busy, voice 38
        // on channel 5 and higher numbers elsewhere, channel 5 is taken over. A paused channel
        // still counts as playing.
        for (int i = 0; i < Channels && channel < 0; ++i) {
            if (!Mix_Playing(i))
                channel = i;
            else if (m_channelVoice[i] < m_channelVoice[oldest])
                oldest = i;
        }
        if (channel < 0) channel = oldest;
    }
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, sound->chunk, loop ? -1 : 0) < 0) return 0;
    // A sound started during a pause is held at once and resumes with the rest in SetPaused.
    if (m_paused) Mix_Pause(channel);
    // Overwriting the entry retires the earlier voice: ChannelOf no longer finds it, so a late
    // Stop on it cannot cut off the new sound.
    m_channelVoice[channel] = m_nextVoice++;
    return m_channelVoice[channel];
}

engine::VoiceId SdlMixerAudio::PlayMusic(const engine::AudioClip& clip, float volume, bool loop) {
    if (Settle() == State::Opening) {
        // The menu's music is asked for in the first frames: keep it for when sound is on.
        m_waitingMusic = std::make_unique<MusicRequest>(MusicRequest{clip.name, volume, loop, m_nextVoice++});
        return m_waitingMusic->voice;
    }
    Sound* sound = Find(clip);
    if (!sound) return 0;
    if (!sound->music) {
        sound->music = Mix_LoadMUS(sound->clip->path.c_str());
        if (!sound->music) {
            ReportBroken(*sound, "music");
            return 0;
        }
    }
    Mix_VolumeMusic(MixVolume(volume));
    // Music counts plays, so 1 is once, while a channel counts extra repeats, so 0 is once; -1
    // loops without end in both.
    if (Mix_PlayMusic(sound->music, loop ? -1 : 1) != 0) return 0;
    if (m_paused) Mix_PauseMusic();
    m_musicVoice = m_nextVoice++;
    return m_musicVoice;
}

void SdlMixerAudio::Stop(engine::VoiceId voice) {
    if (m_waitingMusic && voice == m_waitingMusic->voice) m_waitingMusic.reset();
    if (!m_open || voice == 0) return;
    if (voice == m_musicVoice) {
        Mix_HaltMusic();
        m_musicVoice = 0;
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        m_channelVoice[channel] = 0;
    }
}

bool SdlMixerAudio::IsPlaying(engine::VoiceId voice) const {
    if (m_waitingMusic && voice == m_waitingMusic->voice) return true;
    if (!m_open || voice == 0) return false;
    if (voice == m_musicVoice) return Mix_PlayingMusic() != 0;
    const int channel = ChannelOf(voice);
    // A sound that ran out leaves its number in the table, so the mixer is asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerAudio::SetVolume(engine::VoiceId voice, float volume) {
    // Changes the remembered volume, which Settle passes on when the music starts.
    if (m_waitingMusic && voice == m_waitingMusic->voice) m_waitingMusic->volume = volume;
    if (!m_open || voice == 0) return;
    if (voice == m_musicVoice) {
        Mix_VolumeMusic(MixVolume(volume));
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlMixerAudio::StopAllEffects() {
    if (!m_open) return;
    // -1 addresses all effect channels; the music stream is separate and plays on.
    Mix_HaltChannel(-1);
    std::fill(std::begin(m_channelVoice), std::end(m_channelVoice), engine::VoiceId(0));
}

void SdlMixerAudio::StopMusic() {
    m_waitingMusic.reset();
    if (!m_open) return;
    Mix_HaltMusic();
    m_musicVoice = 0;
}

bool SdlMixerAudio::IsMusicPlaying() const {
    if (m_waitingMusic) return true;
    return m_open && m_musicVoice != 0 && Mix_PlayingMusic() != 0;
}

void SdlMixerAudio::SetPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused; // kept while opening, so music that starts later starts paused
    if (!m_open) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace platform
