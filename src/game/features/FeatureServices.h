#pragma once
#include "game/shell/sound/SoundManagerScript.h"

#include <functional>
#include <string>

// The optional services the retention features use, each skipped when absent: the ad
// manager's rewarded advertisement, the sound manager's clips and the analytics' design
// events, and the map's level-start popup after a feature popup closes.
namespace game::features {

// Shows a rewarded advertisement; `grant` runs only for one watched to the end. Without an
// ad manager nothing is shown and nothing is granted.
void OfferRewardedAd(std::function<void()> grant);
// Plays one of the sound manager's clips (`&SoundManagerScript::DailyRewardClaim`).
void PlayClip(SoundManagerScript::Clip SoundManagerScript::*clip);
// Starts a clip looping; returns its source (null without a sound manager) for StopLoop.
engine::AudioSource* PlayClipLoop(SoundManagerScript::Clip SoundManagerScript::*clip);
void SendDesignEvent(const std::string& eventName);
void ReturnToMap();

} // namespace game::features
