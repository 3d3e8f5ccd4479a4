/*
 * Plays the game's effects through a reusable ring of audio sources and controls the single music
 * source. Awake settles which manager survives, OnEnable connects it to the sound slots of other
 * subsystems, and Start fills the ring. Every effect then passes through PlaySoundLoop, which
 * checks the saved switch and takes the next source. A duplicate manager skips the connecting and
 * the filling.
 */
#include "game/shell/sound/SoundManagerScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/services/Random.h"
#include "game/economy/EconomySlots.h"
#include "game/match/MatchSlots.h"
#include "game/ui/SoundSlots.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/rig/RigSlots.h"

namespace game {

void SoundManagerScript::Awake() {
    // A destroyed manager counts as none.
    if (Instance && Instance->IsAlive()) {
        // Tells OnEnable and Start to do nothing should they still run on this copy after Destroy.
        m_duplicate = true;
        GetNode()->Destroy();
        return;
    }
    Instance = this;
    // Keeps the node through scene loads, and with it the sources, which are made under it.
    GetEngine().DontDestroyOnLoad(GetNode());
}

void SoundManagerScript::OnEnable() {
    // The surviving manager answers these slots; a dying copy must not connect to them as well.
    if (m_duplicate) return;
    // The lower subsystems' sound requests.
    m_answers.push_back(slots::PlayButtonSound.Connect([this] { PlaySound(ButtonSound); }));
    m_answers.push_back(wardrobe_slots::PlayBuyProductSound.Connect([this] { PlaySound(BuyProduct); }));
    m_answers.push_back(rig_slots::PlayScoreAddSound.Connect([this] { PlaySound(ScoreAdd); }));
    m_answers.push_back(match_slots::PlayLevelCompleteSound.Connect([this] { PlaySound(LevelComplete); }));
    m_answers.push_back(match_slots::PlayLevelFailedSound.Connect([this] { PlaySound(LevelFailed); }));
    m_answers.push_back(match_slots::PlayCoinBlastSound.Connect([this] { PlaySound(CurrencyCoinBlastSound); }));
    // The clip is drawn inside the lambda, so each request gets a fresh random pick.
    m_answers.push_back(
        match_slots::PlayRandomModeSelectSound.Connect([this] { PlaySound(GetRandomModeSelectAudioClip()); }));
    m_answers.push_back(economy_slots::PlaySound.Connect([this](Clip clip) { PlaySound(clip); }));
    m_answers.push_back(economy_slots::GetCoinCounterAudioClip.Connect([this] { return GetCoinCounterAudioClip(); }));
    m_answers.push_back(economy_slots::GetGemsCounterAudioClip.Connect([this] { return GetGemsCounterAudioClip(); }));
}

void SoundManagerScript::OnDisable() {
    // Dropping the connections ends the answers; OnEnable makes them anew, so repeated enabling
    // does not pile them up.
    m_answers.clear();
}

void SoundManagerScript::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the pointer to the manager that stays.
    if (Instance == this) Instance = nullptr;
}

void SoundManagerScript::Start() {
    if (m_duplicate) return;
    // Music() is true when silenced. This comes before the ring's early return, so it applies even
    // without a source factory.
    if (Music() && MusicAudioSource) MusicAudioSource->Stop();
    if (!TempAudioSourceStore.empty() || !audiosource) return;
    // A count of zero or less still gives one source.
    const int count = std::max(1, TotalAudioSourceSpawn);
    TempAudioSourceStore.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        engine::Node* node = audiosource(*GetNode());
        auto* source = node ? node->GetComponent<engine::AudioSource>() : nullptr;
        // Nodes without an AudioSource are left out, so the ring may be shorter than `count`;
        // NextSource therefore goes by the real size.
        if (source) TempAudioSourceStore.push_back(source);
    }
}

engine::AudioSource* SoundManagerScript::NextSource() {
    if (TempAudioSourceStore.empty()) return nullptr;
    // The counter is a public field, so a value out of range is brought back to 0 before it is
    // used as an index.
    if (AudioSourceCounter < 0 || AudioSourceCounter >= int(TempAudioSourceStore.size())) AudioSourceCounter = 0;
    engine::AudioSource* source = TempAudioSourceStore[size_t(AudioSourceCounter)];
    // Wraps after the last source: with 100 sources, index 99 is followed by 0. The 101st effect
    // thus reuses the first source, even if that one is still sounding.
    if (++AudioSourceCounter == int(TempAudioSourceStore.size())) AudioSourceCounter = 0;
    return source;
}

engine::AudioSource* SoundManagerScript::PlaySoundLoop(const Clip& clip) {
    // Tested before NextSource, so a silenced or missing clip does not use up a turn of the ring.
    if (Sound() || !clip) return nullptr;
    engine::AudioSource* source = NextSource();
    if (!source) return nullptr;
    source->clip = clip;
    // Sources are shared, so a volume left by an earlier user is reset.
    source->volume = 1;
    source->Play();
    return source;
}

void SoundManagerScript::PlaySound(const Clip& clip) {
    PlaySoundLoop(clip);
}

void SoundManagerScript::MusicPlay() {
    // Does not look at the saved switch; the caller decides whether music may play.
    if (MusicAudioSource) MusicAudioSource->Play();
}

void SoundManagerScript::MusicStop() {
    if (MusicAudioSource) MusicAudioSource->Stop();
}

SoundManagerScript::Clip SoundManagerScript::RandomOf(const std::vector<Clip>& clips) {
    if (clips.empty()) return nullptr;
    // The upper end of Range is excluded: two clips give index 0 or 1.
    return clips[size_t(GetEngine().GetRandom().Range(0, int(clips.size())))];
}

SoundManagerScript::Clip SoundManagerScript::GetCoinCounterAudioClip() {
    return RandomOf(CoinCounterAudioClip);
}

SoundManagerScript::Clip SoundManagerScript::GetGemsCounterAudioClip() {
    return RandomOf(GemsCounterAudioClip);
}

SoundManagerScript::Clip SoundManagerScript::GetRandomModeSelectAudioClip() {
    return RandomOf(RandomModeSelect);
}

} // namespace game
