/*
 * Forwards the features' requests to the ad, sound, analytics and level managers, so that feature
 * code reaches them through one place and the check for a missing sound manager is not repeated by
 * callers.
 */
#include "game/features/FeatureServices.h"

#include "engine/audio/AudioSource.h"
#include "game/ads/ADManager.h"
#include "game/progression/LevelManagerScript.h"
#include "game/shell/analytics/CustomAnaltyics.h"

namespace game::features {

void OfferRewardedAd(std::function<void()> grant) {
    ADManager::OfferRewardedAd(std::move(grant));
}

// The clip is chosen by a pointer to member, which callers can name without an instance; it is
// read only once the manager is known to exist.
void PlayClip(SoundManagerScript::Clip SoundManagerScript::*clip) {
    if (SoundManagerScript* sound = SoundManagerScript::Instance) sound->PlaySound(sound->*clip);
}

engine::AudioSource* PlayClipLoop(SoundManagerScript::Clip SoundManagerScript::*clip) {
    SoundManagerScript* sound = SoundManagerScript::Instance;
    if (!sound) return nullptr;
    engine::AudioSource* source = sound->PlaySoundLoop(sound->*clip);
    // The manager may also give no source, so a null result does not prove that the manager is
    // absent.
    if (source) source->loop = true;
    return source;
}

void SendDesignEvent(const std::string& eventName) {
    CustomAnaltyics::CustomAnaltyicsFunction(eventName);
}

void ReturnToMap() {
    LevelManagerScript::ClickOnMapButtonStartGamePanelOpen();
}

} // namespace game::features
