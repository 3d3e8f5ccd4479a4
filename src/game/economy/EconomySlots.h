#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"

#include <memory>

// Services of higher subsystems that the currency header, the fly-in and the reward popup
// call: the sound manager (the shell) and the daily reward (the features) answer them
// while they exist. An entry with no answer does nothing (or yields null), which is what
// the callers expect of an absent optional service.
namespace game::economy_slots {

using Clip = std::shared_ptr<const engine::AudioClip>;

// SoundManagerScript::PlaySound(clip). Never called with a null clip.
inline engine::StaticSlot<void(Clip clip)> PlaySound;
// GetCoinCounterAudioClip / GetGemsCounterAudioClip of the sound manager: one counter clip
// drawn at random. Null without a sound manager, and the fly-in is silent then.
inline engine::StaticSlot<Clip()> GetCoinCounterAudioClip;
inline engine::StaticSlot<Clip()> GetGemsCounterAudioClip;

// DailyRewardScript::ButtonIconDisable(status): false hides the reward icons of the daily
// reward popup's day buttons while a reward popup covers them, true shows them again.
inline engine::StaticSlot<void(bool status)> ButtonIconDisable;

} // namespace game::economy_slots
