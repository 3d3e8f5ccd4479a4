/*
 * Assembles the sound manager's node: it adds the component, gives it a factory for effect
 * sources, loads its clips and attaches the looping music source. Nothing is pooled here; the
 * manager calls the factory from its Start, which also stops the music if the saved switch
 * silences it.
 */
#include "game/shell/sound/SoundManagerBuilder.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/shell/sound/SoundManagerScript.h"

namespace game {

void BuildSoundManager(engine::Node& root, engine::Engine& engine) {
    engine::Node* node = root.CreateChild("SoundManager");
    auto* manager = node->AddComponent<SoundManagerScript>();
    // Captures nothing, because the manager keeps it and calls it after this function has
    // returned. The new source stays quiet until the manager gives it a clip and plays it.
    manager->audiosource = [](engine::Node& parent) {
        engine::Node* source = parent.CreateChild("EffectSource");
        source->AddComponent<engine::AudioSource>()->playOnAwake = false;
        return source;
    };

    auto& audio = engine.Audio();
    auto clip = [&audio](const char* name) { return audio.LoadClip(name); };
    manager->ButtonSound = clip("button");
    manager->LevelComplete = clip("win");
    manager->LevelFailed = clip("lose");
    manager->BuyProduct = clip("buy");
    manager->DailyRewardClaim = clip("daily_claim");
    manager->RewardClaim = clip("reward_claim");
    manager->CurrencyCoinBlastSound = clip("blast");
    // Coins and gems share the "blast" sound.
    manager->CurrencyGemsBlastSound = clip("blast");
    manager->SpinWheelAudioClip = clip("spin_wheel");
    manager->SpinWheelPointer = clip("wheel_tick");
    manager->ScoreAdd = clip("score_tick");
    manager->CoinCounterAudioClip = {clip("coin"), clip("coin_b")};
    manager->GemsCounterAudioClip = {clip("gem"), clip("gem_b")};
    manager->RandomModeSelect = {clip("roulette_a"), clip("roulette_b")};
    // Must hold at least one clip, since front() is called on it below.
    manager->MusicAudioClip = {clip("music_menu")};

    engine::Node* musicNode = node->CreateChild("Music");
    auto* music = musicNode->AddComponent<engine::AudioSource>();
    music->music = true;
    music->loop = true;
    // The music starts by itself, whatever the saved switch says; SoundManagerScript::Start stops
    // it when silenced.
    music->playOnAwake = true;
    music->volume = 0.6f;
    music->clip = manager->MusicAudioClip.front();
    manager->MusicAudioSource = music;
}

} // namespace game
