#pragma once
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Log;

// One sound started by PlayEffect or PlayMusic; 0 means none. Ids are never reused, so a
// voice whose channel went to another sound simply stops counting as playing.
using VoiceId = uint64_t;

// Where sound goes: effect clips on a fixed set of channels and one music stream.
// Volumes are 0..1 (values outside are clamped). Main thread only.
class IAudioBackend {
public:
    static constexpr int AnyChannel = -1;
    virtual ~IAudioBackend() = default;

    // The clip of an asset name ("button" = sounds/button.wav or .ogg; "sounds/x.ogg" and
    // "x.wav" work too). The same clip object for the same name. Null when the file is
    // missing or unreadable; the first failure of a name writes one error naming the file.
    virtual std::shared_ptr<const AudioClip> LoadClip(const std::string& name) = 0;

    virtual int ChannelCount() const = 0;
    // Plays `clip` on `channel` (AnyChannel: a free channel, else the one that started
    // longest ago), cutting off what played there. A looping effect plays until stopped.
    // Returns 0 when nothing plays (a clip the backend cannot read, a bad channel).
    virtual VoiceId PlayEffect(const AudioClip& clip, float volume, bool loop, int channel = AnyChannel) = 0;
    // Starts the music stream with `clip`, replacing what it played.
    virtual VoiceId PlayMusic(const AudioClip& clip, float volume, bool loop) = 0;

    // For effect and music voices alike; unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;

    virtual void StopAllEffects() = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;

    // The application went to the background (true) or came back: every voice holds its
    // place and goes on from there. A paused voice still counts as playing.
    virtual void SetPaused(bool paused) = 0;
    // `unscaledDt` real seconds have passed. The engine calls it once a frame; it is the
    // clock of the null backend (real devices keep their own time and ignore it).
    virtual void Update(float unscaledDt) { (void)unscaledDt; }
};

// Plays nothing but keeps what would play and for how long, in simulated time, so tests
// and headless runs can ask "is this playing". Every test and the headless backend use it.
//
// Clips: with an assets folder, LoadClip reads the length from the sound file's header
// (WAV or OGG) and a missing or broken file yields null with an error, as on a device.
// Without one, every name is a clip of `defaultClipLength` seconds, unless AddClip gave it
// another length. A one-shot voice plays for its clip's length, a looping one until
// stopped; time only moves through Update and stands still while paused.
class NullAudioBackend final : public IAudioBackend {
public:
    NullAudioBackend() = default;
    // `log` (optional) gets the errors for missing or broken files.
    explicit NullAudioBackend(std::string assetsDir, Log* log = nullptr);

    static constexpr int Channels = 32;
    float defaultClipLength = 1;

    // Makes (or replaces) a clip of that name and length; for tests.
    std::shared_ptr<const AudioClip> AddClip(const std::string& name, float lengthSeconds);

    // What was started, in order.
    struct Played {
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool music = false;
        int channel = -1; // -1 for music
        double at = 0;    // Now() when it started
    };
    const std::vector<Played>& History() const { return m_history; }
    void ClearHistory() { m_history.clear(); }
    // Effect voices playing now.
    int PlayingEffectCount() const;
    // The clip name on the music stream, "" when silent.
    std::string MusicClip() const;
    float VolumeOf(VoiceId voice) const;
    bool IsPaused() const { return m_paused; }
    // Seconds of audio time so far (the sum of Update's unpaused time).
    double Now() const { return m_now; }

    std::shared_ptr<const AudioClip> LoadClip(const std::string& name) override;
    int ChannelCount() const override { return Channels; }
    VoiceId PlayEffect(const AudioClip& clip, float volume, bool loop, int channel = AnyChannel) override;
    VoiceId PlayMusic(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void StopAllEffects() override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetPaused(bool paused) override { m_paused = paused; }
    void Update(float unscaledDt) override;

private:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        float length = 0;
        float volume = 1;
        bool loop = false;
        double start = 0;
        bool stopped = true;
        bool Playing(double now) const { return id != 0 && !stopped && (loop || now - start < length); }
    };
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice) {
        return const_cast<Voice*>(static_cast<const NullAudioBackend*>(this)->Find(voice));
    }
    float LengthOf(const AudioClip& clip) const;

    std::string m_assetsDir;
    Log* m_log = nullptr;
    std::map<std::string, std::shared_ptr<const AudioClip>> m_clips;
    std::map<std::string, bool> m_failed; // names already reported
    Voice m_channels[Channels];
    Voice m_music;
    std::vector<Played> m_history;
    VoiceId m_nextId = 1;
    double m_now = 0;
    bool m_paused = false;
};

} // namespace engine
