// The sound manager and the settings popup through the real main menu: the ring of
// effect sources, the two saved switches, one manager across scene loads, the shipped
// clips, and the links.
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/MemoryPreferences.h"
#include "game/shell/settings/LinkSettings.h"
#include "game/match/MatchSlots.h"
#include "game/shell/sound/SoundManagerScript.h"
#include "game/ui/SoundSlots.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/rig/RigSlots.h"
#include "support/Harness.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using game::SoundManagerScript;
using runway::testing::Harness;

namespace {

constexpr const char* SettingButton = "Canvas/OtherButtons/SettingButton";
constexpr const char* Popup = "PopupCanvas/BgPanel/SettingPopup";
// Ends in a slash so that Shown and the taps can append a control's name.
const std::string Inner = std::string(Popup) + "/InnerPanel/";

// The main menu opens the level-start popup after its first glide; closing it lets the
// menu's own buttons take taps again (Harness::DismissLevelStart for a bare session).
void DismissLevelStart(runway::GameSession& s) {
    s.Advance(0.6);
    // A failure leaves this helper only; the calling test runs on and fails at its next tap or
    // check.
    ASSERT_TRUE(s.Tap("PopupCanvas/BgPanel/StartPopup/InnerPanel/CloseButton"));
    s.Advance(0.5);
}

// The cast is unchecked, so this may be used only while the session's backend is a
// NullAudioBackend.
engine::NullAudioBackend& Audio(Harness& h) {
    return static_cast<engine::NullAudioBackend&>(h.Engine().Audio());
}

// Counts by clip name over everything recorded since the last ClearHistory, so callers clear first
// when they want the effect of a single tap.
long CountPlayed(Harness& h, const std::string& clip) {
    const auto& history = Audio(h).History();
    return std::count_if(history.begin(), history.end(), [&](const auto& p) { return p.clip == clip; });
}

// Starts each test in the main menu with the sound manager present and the level-start popup
// closed, because that popup keeps the settings button from taking taps.
struct SoundAndSettings : ::testing::Test {
    Harness h;
    void SetUp() override {
        ASSERT_TRUE(h.Load("MainMenu"));
        h.Advance(1.0);
        ASSERT_NE(SoundManagerScript::Instance, nullptr);
        ASSERT_TRUE(h.DismissLevelStart()) << h.lastError;
    }
    void OpenSettings() {
        ASSERT_TRUE(h.Tap(SettingButton)) << h.lastError;
        h.Advance(0.6);
        ASSERT_NE(h.Find(Popup), nullptr);
    }
    // Takes a path relative to the popup's inner panel. A control that does not exist reads as not
    // shown.
    bool Shown(const std::string& path) {
        engine::Node* n = h.Find(Inner + path);
        return n && n->ActiveInHierarchy();
    }
};

// Plays 101 effects through a ring of 100. Calls 0 to 99 must take sources 0 to 99, and call 100
// wraps to source 0 and leaves the counter at 1.
TEST_F(SoundAndSettings, TheRingHandsOutSourcesInStrictRotation) {
    SoundManagerScript& sound = *SoundManagerScript::Instance;
    ASSERT_EQ(sound.TempAudioSourceStore.size(), 100u);
    // Loading the menu and closing the popup may already have moved the counter, so the rotation
    // is given a known start.
    sound.AudioSourceCounter = 0;
    std::vector<engine::AudioSource*> used;
    for (int i = 0; i < 101; ++i) used.push_back(sound.PlaySoundLoop(sound.ButtonSound));
    EXPECT_EQ(used[0], sound.TempAudioSourceStore[0]);
    EXPECT_EQ(used[99], sound.TempAudioSourceStore[99]);
    // The 101st effect takes the first source again.
    EXPECT_EQ(used[100], sound.TempAudioSourceStore[0]);
    EXPECT_EQ(sound.AudioSourceCounter, 1);
    // With 101 calls and 100 distinct sources, the only repeat is the wrap at the end.
    EXPECT_EQ(std::set<engine::AudioSource*>(used.begin(), used.end()).size(), 100u);
}

// The saved string is "1" for silenced and "0" for audible. The new state has to apply before the
// switch plays its own click: that keeps the click silent when turning off and lets it be heard
// when turning on.
TEST_F(SoundAndSettings, SilencedEffectsPlayNothingNotEvenTheSwitchThatSilencedThem) {
    OpenSettings();
    EXPECT_TRUE(Shown("SoundSwitch/On"));
    // Drops the click that opened the settings, so the counts below belong to the switch alone.
    Audio(h).ClearHistory();
    ASSERT_TRUE(h.Tap(Inner + "SoundSwitch")) << h.lastError;
    EXPECT_EQ(h.prefs().GetString("SoundSaveString"), "1");
    EXPECT_TRUE(Shown("SoundSwitch/Off"));
    EXPECT_FALSE(Shown("SoundSwitch/On"));
    EXPECT_EQ(CountPlayed(h, "button"), 0);
    // Asks the manager directly for another effect, to show that the silence covers more than
    // button clicks.
    SoundManagerScript::Instance->PlaySound(SoundManagerScript::Instance->BuyProduct);
    EXPECT_EQ(Audio(h).History().size(), 0u);
    // Back on: the click of that very switch is heard.
    ASSERT_TRUE(h.Tap(Inner + "SoundSwitch")) << h.lastError;
    EXPECT_EQ(h.prefs().GetString("SoundSaveString"), "0");
    EXPECT_TRUE(Shown("SoundSwitch/On"));
    EXPECT_EQ(CountPlayed(h, "button"), 1);
}

TEST(SoundRestart, SilencedMusicStopsAtOnceAndStaysStoppedAfterARestart) {
    // Declared outside both sessions so that it outlives them and carries the saved switch from
    // the first run to the second.
    engine::MemoryPreferences store;
    runway::SessionOptions options;
    options.preferences = &store;
    auto musicPlaying = [](runway::GameSession& s) {
        return static_cast<engine::NullAudioBackend&>(s.Engine().Audio()).IsMusicPlaying();
    };
    auto tapMusicSwitch = [](runway::GameSession& s) {
        ASSERT_TRUE(s.Tap(SettingButton));
        s.Advance(0.6);
        ASSERT_TRUE(s.Tap(Inner + "MusicSwitch"));
    };
    {
        // Lives in its own block, so the first run is fully destroyed before the second one is
        // built on the same store.
        runway::GameSession first(options);
        ASSERT_TRUE(first.Load("MainMenu"));
        first.Advance(1.0);
        // Without this check, the later "not playing" results would also pass if music had never
        // started.
        EXPECT_TRUE(musicPlaying(first));
        DismissLevelStart(first);
        tapMusicSwitch(first);
        // Read straight after the tap with no Advance between, which is what "at once" in the
        // test's name stands for.
        EXPECT_FALSE(musicPlaying(first));
        EXPECT_EQ(store.GetString("MusicSaveString"), "1");
    }
    // A new run on the same save: the music does not keep playing.
    runway::GameSession again(options);
    ASSERT_TRUE(again.Load("MainMenu"));
    again.Advance(1.0);
    EXPECT_FALSE(musicPlaying(again));
    DismissLevelStart(again);
    // Switched back on from the popup, it plays at once.
    tapMusicSwitch(again);
    EXPECT_TRUE(musicPlaying(again));
    EXPECT_EQ(store.GetString("MusicSaveString"), "0");
}

// Compares addresses, not contents: the same manager and the same first source must still be there
// after the gameplay scene has loaded. A ring filled a second time would show up as a size above
// 100 or a different front source.
TEST_F(SoundAndSettings, OneManagerLivesAcrossSceneLoadsAndItsRingIsFilledOnce) {
    SoundManagerScript* first = SoundManagerScript::Instance;
    engine::AudioSource* firstSource = first->TempAudioSourceStore.front();
    ASSERT_TRUE(h.Load("GamePlay"));
    h.Advance(0.5);
    EXPECT_EQ(SoundManagerScript::Instance, first);
    EXPECT_EQ(first->TempAudioSourceStore.size(), 100u);
    EXPECT_EQ(first->TempAudioSourceStore.front(), firstSource);
    EXPECT_NE(h.Find("DontDestroyOnLoad/SoundManager"), nullptr);
    // The gameplay scene's own copy gave way.
    engine::Node* copy = h.Find("SoundManager");
    EXPECT_TRUE(copy == nullptr || !copy->IsAlive());
}

// The lower subsystems ask for their sounds through their slot headers; each slot must
// reach its own clip.
TEST_F(SoundAndSettings, EachSoundSlotOfTheLowerSubsystemsPlaysItsClip) {
    using Clip = SoundManagerScript::Clip SoundManagerScript::*;
    // Pointers to members let the table name the clips without a manager at hand. Each one is read
    // from the live instance inside the loop.
    const std::tuple<const char*, engine::StaticSlot<void()>*, Clip> cases[] = {
        {"button", &game::slots::PlayButtonSound, &SoundManagerScript::ButtonSound},
        {"buy", &game::wardrobe_slots::PlayBuyProductSound, &SoundManagerScript::BuyProduct},
        {"score add", &game::rig_slots::PlayScoreAddSound, &SoundManagerScript::ScoreAdd},
        {"level complete", &game::match_slots::PlayLevelCompleteSound, &SoundManagerScript::LevelComplete},
        {"level failed", &game::match_slots::PlayLevelFailedSound, &SoundManagerScript::LevelFailed},
        {"coin blast", &game::match_slots::PlayCoinBlastSound, &SoundManagerScript::CurrencyCoinBlastSound},
    };
    SoundManagerScript& sound = *SoundManagerScript::Instance;
    for (const auto& [name, slot, clip] : cases) {
        SCOPED_TRACE(name);
        // Checked first because the clip's name is read through this pointer below.
        ASSERT_NE(sound.*clip, nullptr);
        Audio(h).ClearHistory();
        (*slot)();
        // Exactly one entry is required, so a slot that plays its clip twice, or plays a second
        // one as well, fails too.
        ASSERT_EQ(Audio(h).History().size(), 1u);
        EXPECT_EQ(Audio(h).History()[0].clip, (sound.*clip)->name);
    }
    // The search and the roulette draw one of their clips each step.
    Audio(h).ClearHistory();
    // The draw is random, so the test asks only that the clip played belongs to the list, not
    // which one it is.
    game::match_slots::PlayRandomModeSelectSound();
    ASSERT_EQ(Audio(h).History().size(), 1u);
    EXPECT_TRUE(std::any_of(sound.RandomModeSelect.begin(), sound.RandomModeSelect.end(),
                            [&](const auto& c) { return c && c->name == Audio(h).History()[0].clip; }));
}

TEST(ShippedSounds, EveryNamedClipExistsAndLoads) {
    Harness h;
    engine::NullAudioBackend audio(std::string(RUNWAY_SOURCE_DIR) + "/assets");
    // Has to be in place before the scene loads, so that the clips are requested through the
    // backend that was given the real assets folder.
    h.Engine().SetAudio(&audio);
    ASSERT_TRUE(h.Load("MainMenu"));
    h.Step(2);
    const SoundManagerScript& s = *SoundManagerScript::Instance;
    for (const auto& clip : {s.ButtonSound, s.LevelComplete, s.LevelFailed, s.BuyProduct, s.DailyRewardClaim,
                             s.RewardClaim, s.CurrencyCoinBlastSound, s.CurrencyGemsBlastSound,
                             s.SpinWheelAudioClip, s.SpinWheelPointer, s.ScoreAdd})
        EXPECT_NE(clip, nullptr);
    for (const auto* list : {&s.CoinCounterAudioClip, &s.GemsCounterAudioClip, &s.RandomModeSelect,
                             &s.MusicAudioClip}) {
        // An empty list would pass the loop below without testing a clip.
        EXPECT_FALSE(list->empty());
        for (const auto& clip : *list) EXPECT_NE(clip, nullptr);
    }
    // The local backend is destroyed before the harness, which was declared earlier, so the engine
    // must let go of the pointer first.
    h.Engine().SetAudio(nullptr);
}

TEST_F(SoundAndSettings, TheLinksOpenTheShippedAddressesThroughTheBrowser) {
    OpenSettings();
    // This browser records addresses, so the test can read back the last one and the number
    // opened.
    auto& browser = static_cast<engine::RecordingBrowser&>(h.Engine().Browser());
    ASSERT_TRUE(h.Tap(Inner + "PrivacyButton")) << h.lastError;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(browser.lastOpened.rfind("https://", 0), 0u);
    const std::string privacy = browser.lastOpened;
    ASSERT_TRUE(h.Tap(Inner + "TermsButton")) << h.lastError;
    // The two buttons must lead to different addresses; a link wired to both would still pass the
    // count below.
    EXPECT_NE(browser.lastOpened, privacy);
    EXPECT_EQ(browser.opened, 2);
}

struct LinkCase {
    const char* json;
    // Compared as a whole, so any change to the loader's wording has to be repeated in the table.
    const char* error; // "" when the file is accepted
};

class LinkFiles : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkFiles, OnlyHttpAndHttpsAddressesAreAccepted) {
    // ctest runs the cases side by side: one folder each.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("runway-links-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "data");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(dir / "data" / "links.json") << GetParam().json;
    game::LinkSettings links;
    std::string error;
    const bool ok = game::LinkSettings::Load(dir.string(), links, error);
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(ok, std::string(GetParam().error).empty());
    if (!ok) {
        // Rejection is all or nothing: even when one of the two addresses was valid, neither may
        // reach the caller's object.
        EXPECT_TRUE(links.PrivacyPolicy.empty() && links.TermsOfUse.empty());
    }
    std::filesystem::remove_all(dir);
}

// The address with " --x" has a good prefix and is refused for what follows it, so checking the
// scheme alone is not enough. Missing and unknown fields are errors as well, each named in its
// message.
INSTANTIATE_TEST_SUITE_P(
    Table, LinkFiles,
    ::testing::Values(
        LinkCase{R"({"PrivacyPolicy": "https://a.example/p", "TermsOfUse": "http://a.example/t"})", ""},
        LinkCase{R"({"PrivacyPolicy": "file:///etc/passwd", "TermsOfUse": "https://a.example/t"})",
                 "links.json: PrivacyPolicy: expected an http:// or https:// address, found \"file:///etc/passwd\""},
        LinkCase{R"({"PrivacyPolicy": "https://a.example/p", "TermsOfUse": "https://a.example/t --x"})",
                 "links.json: TermsOfUse: expected an http:// or https:// address, found \"https://a.example/t --x\""},
        LinkCase{R"({"PrivacyPolicy": "https://a.example/p"})", "links.json: TermsOfUse: missing"},
        LinkCase{R"({"PrivacyPolicy": "https://a.example/p", "TermsOfUse": "https://b", "Other": 1})",
                 "links.json: Other: unknown field"}));

} // namespace
