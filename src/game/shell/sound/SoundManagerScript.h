#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticInstance.h"
#include "game/persistence/GameDataSave.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Node;
} // namespace engine

namespace game {

// The game's one sound player: a fixed ring of effect sources made once and used in
// strict rotation, one music source, the named clips, and two saved switches that
// silence effects ("SoundSaveString") and music ("MusicSaveString").
//
// It lives for the whole run from the first scene that holds it; a copy in a later scene
// destroys itself on waking, so the ring is filled once. Lower subsystems never include
// this header: they ask through their own sound slots (the wardrobe's, the rig's, the
// economy's and the interface frame's), which this component answers while enabled.
class SoundManagerScript : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    static inline engine::StaticInstance<SoundManagerScript> Instance{
        "the \"SoundManager\" node of the first scene, kept across scenes (BuildSoundManager)"};

    // Makes the node of one pooled effect source.
    std::function<engine::Node*(engine::Node& parent)> audiosource;
    int TotalAudioSourceSpawn = 100;
    std::vector<engine::AudioSource*> TempAudioSourceStore;
    int AudioSourceCounter = 0;
    engine::AudioSource* MusicAudioSource = nullptr;

    Clip ButtonSound, LevelComplete, LevelFailed, BuyProduct, DailyRewardClaim, RewardClaim;
    Clip CurrencyCoinBlastSound, CurrencyGemsBlastSound, SpinWheelAudioClip, SpinWheelPointer, ScoreAdd;
    std::vector<Clip> CoinCounterAudioClip, GemsCounterAudioClip, RandomModeSelect, MusicAudioClip;

    static inline GameDataSave gameDataSave;
    static constexpr const char* SoundSaveString = "SoundSaveString";
    static constexpr const char* MusicSaveString = "MusicSaveString";
    // True: silenced. Reading reads the key, writing writes it (saved at once).
    static bool Sound() { return gameDataSave.GetGameDataSaveBool(SoundSaveString); }
    static void Sound(bool silenced) { gameDataSave.SetGameDataSaveBool(SoundSaveString, silenced); }
    static bool Music() { return gameDataSave.GetGameDataSaveBool(MusicSaveString); }
    static void Music(bool silenced) { gameDataSave.SetGameDataSaveBool(MusicSaveString, silenced); }

    // A one-shot effect on the next source of the ring, at full volume; nothing while
    // effects are silenced or without a clip.
    void PlaySound(const Clip& clip);
    // As PlaySound, and returns the source used (null when nothing played), so the caller
    // can stop it; the source's looping is left as the caller sets it.
    engine::AudioSource* PlaySoundLoop(const Clip& clip);
    void MusicPlay();
    void MusicStop();
    // One clip of the list, drawn uniformly; null for an empty list.
    Clip GetCoinCounterAudioClip();
    Clip GetGemsCounterAudioClip();
    Clip GetRandomModeSelectAudioClip();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::AudioSource* NextSource();
    Clip RandomOf(const std::vector<Clip>& clips);
    std::vector<engine::Connection> m_answers;
    bool m_duplicate = false;
};

} // namespace game
