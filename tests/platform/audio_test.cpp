// Sound: finding and sizing sound files, the null backend's simulated playback, the
// AudioSource component, and SDL_mixer on SDL's dummy audio driver.
#include "SdlTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFiles.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"
#include "platform/sdl2/SdlMixerAudio.h"

#include <SDL_mixer.h>

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using engine::AudioClip;
using engine::NullAudioBackend;
using platform::testing::SourceAssets;
namespace fs = std::filesystem;

namespace {

// A scratch assets folder named after the running test, deleted with its contents when the object
// goes. Two objects in one test would share the folder, and the first to be destroyed would empty
// it for both.
struct TempSounds {
    TempSounds() {
        dir =
            fs::temp_directory_path() /
            ("runway-sounds-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir / "sounds");
    }
    ~TempSounds() { fs::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // returned path can be read at once.
        std::ofstream(dir / "sounds" / name, std::ios::binary) << bytes;
        return (dir / "sounds" / name).string();
    }
    // The assets root, one level above the sound files. This is what the resolver and the audio
    // backends are given as their folder.
    fs::path dir;
};

// Low byte first, as WAV and Ogg store their numbers: 0x1234 becomes the bytes 34 12.
void Put16(std::string& s, uint16_t v) {
    s.push_back(char(v & 0xFF)), s.push_back(char(v >> 8));
}
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(char((v >> (8 * i)) & 0xFF));
}

// A PCM WAV of `samples` silent 16-bit samples at `rate` Hz; `format` 1 is PCM.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t samples, uint16_t format = 1) {
    std::string s = "RIFF";
    // Here samples counts per channel, at two bytes each. 44100 stereo samples make 44100 * 2 * 2
    // = 176400 bytes, which at 22050 Hz is 2 seconds.
    const uint32_t data = samples * channels * 2;
    // The RIFF size leaves out its own eight-byte header. It covers "WAVE" (4), the format chunk
    // (8 + 16) and the data chunk's header (8), so 36 bytes, plus the samples.
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    // Size of the format chunk's body: the six fields that follow take 2 + 2 + 4 + 4 + 2 + 2 = 16
    // bytes. A field added below must be counted here and in the 36 above.
    Put32(s, 16);
    Put16(s, format);
    Put16(s, channels);
    Put32(s, rate);
    // Bytes per second, then bytes per frame across the channels. Both must agree with the rate,
    // the channel count and the 16-bit depth.
    Put32(s, rate * channels * 2);
    Put16(s, uint16_t(channels * 2));
    Put16(s, 16);
    s += "data";
    Put32(s, data);
    s.append(data, '\0');
    return s;
}

// The pages of an Ogg Vorbis stream that carry its rate and its length (no audio).
std::string OggHeaders(uint32_t rate, int64_t samples) {
    // Builds a page holding one whole packet. The packet's size goes into a single length byte,
    // and Ogg reads 255 there as "continued", so a packet must stay below 255 bytes.
    auto page = [](int64_t granule, const std::string& packet) {
        std::string p = "OggS";
        p.push_back(0), p.push_back(0);
        // The granule position is a 64-bit number, low byte first. In a Vorbis stream it is the
        // count of samples reached by the end of the page.
        for (int i = 0; i < 8; ++i)
            p.push_back(char((uint64_t(granule) >> (8 * i)) & 0xFF));
        p.append(12, '\0'); // serial, sequence, checksum
        // One entry in the segment table, followed by that entry: the packet's length.
        p.push_back(1);
        p.push_back(char(packet.size()));
        return p + packet;
    };
    // Packet type 1 followed by "vorbis" marks the identification header, the one that carries the
    // sample rate. The hex escape ends at the v, which is no hex digit.
    std::string ident = "\x01vorbis";
    Put32(ident, 0);
    ident.push_back(2);
    Put32(ident, rate);
    ident.append(16, '\0');
    ident.push_back(1);
    // The length comes from the last page's granule divided by the rate in the first: 144000 /
    // 48000 = 3 seconds.
    return page(0, ident) + page(samples, "audio");
}

} // namespace

TEST(SoundFiles, LengthsFromTheHeaders) {
    TempSounds t;
    // 22050 samples at 44100 Hz last half a second. The stereo file below has twice the samples at
    // half the rate, so 2 seconds; counting its channels as extra samples would give 4.
    EXPECT_NEAR(*engine::ReadSoundLength(t.Write("half.wav", Wav(44100, 1, 22050))), 0.5, 1e-9);
    EXPECT_NEAR(*engine::ReadSoundLength(t.Write("stereo.wav", Wav(22050, 2, 44100))), 2.0, 1e-9);
    EXPECT_NEAR(*engine::ReadSoundLength(t.Write("song.ogg", OggHeaders(48000, 48000 * 3))), 3.0, 1e-9);
    // The game's own button sound: a short 16-bit mono clip.
    const auto button = engine::ReadSoundLength(SourceAssets() + "/sounds/button.wav");
    ASSERT_TRUE(button);
    EXPECT_GT(*button, 0.05);
    EXPECT_LT(*button, 1.0);
}

TEST(SoundFiles, BrokenFilesSayWhy) {
    TempSounds t;
    // A sound file to cut short. Its first 36 bytes are the RIFF header (12) and the whole format
    // chunk (24), so a cut there leaves no data chunk, while a cut at 30 falls inside the format
    // chunk.
    std::string wav = Wav(44100, 1, 10);
    const struct {
        const char* name;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"empty.wav", "", "empty"},
        {"text.wav", "hello, not a sound", "neither"},
        {"riff.wav", "RIFF\x04\0\0\0AVI ", "not a WAVE"},
        {"truncated.wav", wav.substr(0, 30), "truncated"},
        {"nodata.wav", wav.substr(0, 36), "no data"},
        {"video.ogg", "OggS" + std::string(60, '\0'), "Vorbis"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by the case before cannot satisfy the check.
        std::string why;
        EXPECT_FALSE(engine::ReadSoundLength(t.Write(c.name, c.bytes), &why)) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    }
    std::string why;
    EXPECT_FALSE(engine::ReadSoundLength((t.dir / "none.wav").string(), &why));
    EXPECT_NE(why.find("cannot open"), std::string::npos);
}

TEST(SoundFiles, NamesResolveToWavThenOgg) {
    TempSounds t;
    // One byte is enough, since these checks compare paths and do not read the sound.
    t.Write("both.wav", "x");
    t.Write("both.ogg", "x");
    t.Write("only.ogg", "x");
    const std::string dir = t.dir.string();
    EXPECT_EQ(engine::ResolveSoundFile(dir, "both"), (t.dir / "sounds/both.wav").string());
    EXPECT_EQ(engine::ResolveSoundFile(dir, "only"), (t.dir / "sounds/only.ogg").string());
    // A name may also carry its folder or its extension. With the extension given, both.ogg is
    // found even though both.wav exists.
    EXPECT_EQ(engine::ResolveSoundFile(dir, "sounds/only.ogg"), (t.dir / "sounds/only.ogg").string());
    EXPECT_EQ(engine::ResolveSoundFile(dir, "both.ogg"), (t.dir / "sounds/both.ogg").string());
    std::vector<std::string> tried;
    // A miss gives an empty path and lists the candidates that were looked for, here two for a
    // bare name.
    EXPECT_EQ(engine::ResolveSoundFile(dir, "none", &tried), "");
    EXPECT_EQ(tried.size(), 2u);
}

TEST(NullAudio, OneShotsLastTheirClipInSimulatedTimeLoopsUntilStopped) {
    NullAudioBackend audio;
    auto click = audio.AddClip("click", 0.3f);
    auto hum = audio.AddClip("hum", 0.1f);
    const auto a = audio.PlayEffect(*click, 0.8f, false);
    const auto b = audio.PlayEffect(*hum, 1, true);
    EXPECT_TRUE(audio.IsPlaying(a));
    audio.Update(0.2f);
    EXPECT_TRUE(audio.IsPlaying(a));
    // Paused, time stands still.
    audio.SetPaused(true);
    // Ten seconds would end the 0.3 second clip if paused time counted.
    audio.Update(10);
    EXPECT_TRUE(audio.IsPlaying(a));
    audio.SetPaused(false);
    // The click has now played 0.2 + 0.11 = 0.31 seconds of its 0.3. The hum is shorter still, but
    // it loops and plays on until Stop.
    audio.Update(0.11f);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    audio.Stop(b);
    EXPECT_FALSE(audio.IsPlaying(b));
    // The history records starts, so both sounds remain in it after they have ended.
    ASSERT_EQ(audio.History().size(), 2u);
    EXPECT_EQ(audio.History()[0].clip, "click");
    EXPECT_FLOAT_EQ(audio.History()[0].volume, 0.8f);
    EXPECT_TRUE(audio.History()[1].loop);
}

TEST(NullAudio, AFullSetOfChannelsCutsTheOldestSound) {
    NullAudioBackend audio;
    // Long enough that no voice ends by itself. Update is not called here either, so a voice stops
    // only by being stopped or cut.
    auto clip = audio.AddClip("long", 100);
    std::vector<engine::VoiceId> voices;
    for (int i = 0; i < NullAudioBackend::Channels; ++i)
        voices.push_back(audio.PlayEffect(*clip, 1, false));
    EXPECT_EQ(audio.PlayingEffectCount(), NullAudioBackend::Channels);
    // Frees one channel in the middle, so that taking a free channel can be told apart from
    // cutting the oldest voice.
    audio.Stop(voices[5]);
    // A free channel is taken first, then the one that started longest ago.
    const auto first = audio.PlayEffect(*clip, 1, false);
    EXPECT_EQ(audio.History().back().channel, 5);
    // The set is full again, so this one has to cut. voices[0] started first and goes, while the
    // sound just put on channel 5 is the newest and stays.
    audio.PlayEffect(*clip, 1, false);
    EXPECT_FALSE(audio.IsPlaying(voices[0]));
    EXPECT_TRUE(audio.IsPlaying(voices[1]));
    EXPECT_TRUE(audio.IsPlaying(first));
    // A named channel cuts what plays on it; a channel out of range plays nothing.
    audio.PlayEffect(*clip, 1, false, 3);
    EXPECT_FALSE(audio.IsPlaying(voices[3]));
    // Channels are numbered from 0, so the count itself is one past the last. The returned 0 is
    // the id that stands for no voice.
    EXPECT_EQ(audio.PlayEffect(*clip, 1, false, NullAudioBackend::Channels), 0u);
}

TEST(NullAudio, OneMusicStreamAndVolumes) {
    NullAudioBackend audio;
    auto menu = audio.AddClip("menu", 60), game = audio.AddClip("game", 60);
    const auto m1 = audio.PlayMusic(*menu, 0.5f, true);
    EXPECT_EQ(audio.MusicClip(), "menu");
    // Starting a second piece ends the first, and the old voice id then reports as not playing.
    const auto m2 = audio.PlayMusic(*game, 2.0f, true);
    EXPECT_FALSE(audio.IsPlaying(m1));
    EXPECT_TRUE(audio.IsPlaying(m2));
    EXPECT_FLOAT_EQ(audio.VolumeOf(m2), 1.0f); // clamped
    audio.SetVolume(m2, 0.25f);
    EXPECT_FLOAT_EQ(audio.VolumeOf(m2), 0.25f);
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.MusicClip(), "");
}

TEST(NullAudio, ClipsFromTheAssetsFolderOrAnyNameWithout) {
    engine::Log log;
    engine::CapturingLogSink sink(log);
    NullAudioBackend withAssets(SourceAssets(), &log);
    auto button = withAssets.LoadClip("button");
    ASSERT_TRUE(button);
    EXPECT_GT(button->length, 0.05f);
    // The same clip object comes back for a repeated name, not a second one of equal length.
    EXPECT_EQ(withAssets.LoadClip("button"), button);
    EXPECT_EQ(withAssets.LoadClip("no_such_sound"), nullptr);
    EXPECT_EQ(withAssets.LoadClip("no_such_sound"), nullptr);
    // Two failed loads leave one log entry, so a missing sound asked for again and again does not
    // flood the log.
    ASSERT_EQ(sink.Entries().size(), 1u);
    EXPECT_NE(sink.Entries()[0].text.find("no_such_sound.wav"), std::string::npos);

    // With no assets folder there is nothing to look in, so a name gets a clip of the default
    // length instead of a miss.
    NullAudioBackend bare;
    auto any = bare.LoadClip("anything");
    ASSERT_TRUE(any);
    EXPECT_FLOAT_EQ(any->length, bare.defaultClipLength);
}

namespace {

// An engine with a live scene to put sources in; the null backend stepped with it.
struct SourceKit {
    SourceKit() {
        engine.SetAudio(&audio);
        engine.Scenes().Register("audio",
                                 [](engine::Scene& s, engine::Engine&) { s.Root().CreateChild("Speaker"); });
        engine.Scenes().LoadScene("audio");
        // The scene is live after this tick, so the speaker can be looked up only from here on.
        engine.Tick(0);
        speaker = engine.Scenes().ActiveScene()->Find("Speaker");
    }
    // Detaches the backend while both members still exist. The backend is also declared before the
    // engine, so it is destroyed after it.
    ~SourceKit() { engine.SetAudio(nullptr); }
    // Sources run first and sound time passes afterwards, so a change made before the frame is
    // seen by the engine before the clip moves on.
    void Frame(float dt) {
        engine.Tick(dt);
        audio.Update(dt);
    }
    NullAudioBackend audio;
    engine::Engine engine;
    engine::Node* speaker = nullptr;
};

} // namespace

TEST(AudioSource, PlaysOnEnableStopsOnDisableFollowsItsVolume) {
    SourceKit kit;
    auto clip = kit.audio.AddClip("jingle", 2);
    auto* source = kit.speaker->AddComponent<engine::AudioSource>(); // no clip yet: nothing plays
    EXPECT_FALSE(source->IsPlaying());
    source->clip = clip;
    // Enabling the source had no clip to start, so setting one later needs an explicit Play.
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Set on the source while it plays, then looked for on the voice after a frame has run.
    source->volume = 0.4f;
    kit.Frame(0.5f);
    EXPECT_FLOAT_EQ(kit.audio.VolumeOf(source->Voice()), 0.4f);
    kit.speaker->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play(); // a hidden source plays nothing
    // Still one start: the Play on the hidden source left no trace in the history.
    EXPECT_EQ(kit.audio.History().size(), 1u);
    // Shown again: playOnAwake starts it afresh.
    kit.speaker->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(kit.audio.History().size(), 2u);
    // The restarted clip runs from its beginning, so 2.1 seconds outlast its 2, and without loop
    // it ends.
    kit.Frame(2.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, MusicSourcesShareTheOneStream) {
    SourceKit kit;
    auto* a = kit.speaker->AddComponent<engine::AudioSource>();
    // Neither source starts by itself, so the order of the two Play calls decides which one holds
    // the stream.
    a->playOnAwake = false;
    a->music = true;
    a->loop = true;
    a->clip = kit.audio.AddClip("menu", 1);
    auto* b = kit.speaker->AddComponent<engine::AudioSource>();
    b->playOnAwake = false;
    b->music = true;
    b->clip = kit.audio.AddClip("game", 1);
    a->Play();
    // Five times the clip's length, which a source that did not loop would not survive.
    kit.Frame(5);
    EXPECT_TRUE(a->IsPlaying()); // looping
    b->Play();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    EXPECT_EQ(kit.audio.MusicClip(), "game");
    // Music runs beside the effect channels and takes none of them.
    EXPECT_EQ(kit.audio.PlayingEffectCount(), 0);
}

namespace {

// SDL_mixer on the dummy driver (the tests' environment sets SDL_AUDIODRIVER=dummy).
struct MixerKit {
    // The mixer takes the log by reference, so the log is declared first and outlives it. The
    // capture is in place before the mixer is built and can record what it reports from the start.
    explicit MixerKit(std::string assets = SourceAssets()) : captured(log), mixer(std::move(assets), log) {}
    platform::PlatformLog log;
    platform::CapturedPlatformLog captured;
    platform::SdlMixerAudio mixer;
};

} // namespace

TEST(SdlMixer, PlaysStopsAndPausesEffectsAndMusic) {
    MixerKit kit;
    ASSERT_TRUE(kit.mixer.Open());
    auto button = kit.mixer.LoadClip("button");
    auto music = kit.mixer.LoadClip("music_menu");
    ASSERT_TRUE(button && music);
    EXPECT_GT(music->length, 1.0f);
    // Looped because the device plays in real time: the button clip lasts under a second and could
    // otherwise end between two checks.
    const auto voice = kit.mixer.PlayEffect(*button, 0.5f, true);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(kit.mixer.IsPlaying(voice));
    const auto song = kit.mixer.PlayMusic(*music, 0.3f, true);
    EXPECT_TRUE(kit.mixer.IsMusicPlaying());
    kit.mixer.SetPaused(true); // paused sounds hold their place and still count
    EXPECT_TRUE(kit.mixer.IsPlaying(voice));
    EXPECT_TRUE(kit.mixer.IsPlaying(song));
    kit.mixer.SetPaused(false);
    kit.mixer.Stop(voice);
    EXPECT_FALSE(kit.mixer.IsPlaying(voice));
    // A second effect on the same channel makes the first voice stop counting.
    const auto x = kit.mixer.PlayEffect(*button, 1, true, 7);
    // The two voices share channel 7 but have different ids, so the older id does not take the
    // newer sound for its own.
    const auto y = kit.mixer.PlayEffect(*button, 1, true, 7);
    EXPECT_FALSE(kit.mixer.IsPlaying(x));
    EXPECT_TRUE(kit.mixer.IsPlaying(y));
    kit.mixer.StopMusic();
    EXPECT_FALSE(kit.mixer.IsPlaying(song));
    EXPECT_TRUE(kit.captured.errors.empty());
}

// Whether the device is still opening or already open when the game asks, music asked
// for in the first frames plays once sound is on, paused if the game is paused by then.
TEST(SdlMixer, MusicAskedForWhileTheDeviceOpensStartsOnceItIsOpen) {
    for (const bool pausedMeanwhile : {false, true}) {
        MixerKit kit;
        // Opening goes on in another thread while the clips load and the music is asked for, so
        // the calls below must work before the device is ready.
        kit.mixer.StartOpening();
        auto music = kit.mixer.LoadClip("music_menu");
        auto button = kit.mixer.LoadClip("button");
        ASSERT_TRUE(music && button);
        const auto song = kit.mixer.PlayMusic(*music, 0.3f, true);
        // The request gets a real voice id straight away and counts as playing, even if no sound
        // can be heard yet.
        ASSERT_NE(song, 0u);
        EXPECT_TRUE(kit.mixer.IsPlaying(song));
        EXPECT_TRUE(kit.mixer.IsMusicPlaying());
        if (pausedMeanwhile) kit.mixer.SetPaused(true);
        ASSERT_TRUE(kit.mixer.Open()); // waits for the thread
        EXPECT_EQ(kit.mixer.Settle(), platform::SdlMixerAudio::State::Open);
        EXPECT_TRUE(kit.mixer.IsPlaying(song)) << pausedMeanwhile;
        // Asks SDL_mixer itself, since IsPlaying is true for paused music as well and could not
        // show the difference.
        EXPECT_EQ(Mix_PausedMusic() != 0, pausedMeanwhile);
        // The id handed out before Open still controls the music that started afterwards.
        kit.mixer.Stop(song);
        EXPECT_FALSE(kit.mixer.IsMusicPlaying());
        EXPECT_NE(kit.mixer.PlayEffect(*button, 1, false), 0u);
        EXPECT_TRUE(kit.captured.errors.empty());
    }
}

TEST(SdlMixer, MissingAndBrokenSoundsAreNamedOnceAndPlayNothing) {
    TempSounds t;
    // The text after RIFF fills the four size bytes with "1234", and what follows is not the WAVE
    // mark.
    t.Write("garbage.wav", "RIFF1234this is no wave");
    t.Write("mp3inwav.wav", Wav(44100, 1, 4410, 0x55)); // headers fine, a format we cannot decode
    MixerKit kit(t.dir.string());
    ASSERT_TRUE(kit.mixer.Open());
    EXPECT_EQ(kit.mixer.LoadClip("nothing"), nullptr);
    EXPECT_EQ(kit.mixer.LoadClip("nothing"), nullptr);
    EXPECT_EQ(kit.mixer.LoadClip("garbage"), nullptr);
    // Loading succeeds because the headers give a length. The fault shows when the sound is
    // played, which then returns 0.
    auto odd = kit.mixer.LoadClip("mp3inwav");
    ASSERT_TRUE(odd);
    EXPECT_EQ(kit.mixer.PlayEffect(*odd, 1, false), 0u);
    EXPECT_EQ(kit.mixer.PlayEffect(*odd, 1, false), 0u);
    // Five calls failed on three names, and each name was reported once, whether it failed in
    // loading or in playing.
    ASSERT_EQ(kit.captured.errors.size(), 3u) << kit.captured.errors.back();
    EXPECT_TRUE(kit.captured.ErrorContains("nothing.wav"));
    EXPECT_TRUE(kit.captured.ErrorContains("garbage.wav"));
    EXPECT_TRUE(kit.captured.ErrorContains("mp3inwav.wav"));
}

TEST(SdlMixer, WithoutASoundDeviceFallsBackToTheDummyDriverWithOneWarning) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv runs, because changing the variable may invalidate the pointer getenv
    // returned.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    {
        // The block ends the mixer before the driver setting is put back.
        MixerKit kit;
        ASSERT_TRUE(kit.mixer.Open());
        EXPECT_EQ(kit.mixer.Driver(), "dummy");
        ASSERT_EQ(kit.captured.warnings.size(), 1u);
        EXPECT_NE(kit.captured.warnings[0].find("no sound device"), std::string::npos);
        EXPECT_TRUE(kit.captured.errors.empty());
    }
    // A hint still set for the driver could outrank the environment, so it is cleared for the
    // tests that follow.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // The pointer is tested for null rather than the copy for emptiness: a variable that was unset
    // must be unset again, not left as an empty string.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}
