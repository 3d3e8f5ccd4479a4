#pragma once
#include "engine/core/Signal.h"

#include <functional>
#include <string>

// Services the retention features call whose owners are being built elsewhere. Each entry
// is a stand-in: the owner answers it once it exists (the lead wires it at merge), and
// the callers switch to the owner then. An entry nobody answers does nothing (or yields
// an empty value), which is exactly what the features expect of an absent optional
// service: no advertisement means no reward, no sound manager means silence.
namespace game::feature_slots {

// ADManager::Instance->rewardedVideoAD->ShowRewardedAd(rewardreceive), guarded by the
// instance test. The ad manager calls `rewardreceive` only for an advertisement watched to
// the end, on the main thread. No answer: there is no ad manager and nothing is granted.
inline engine::Signal<void(std::function<void()> rewardreceive)> ShowRewardedAd;

// SoundManagerScript::Instance->PlaySound(clip) for a named clip ("DailyRewardClaim",
// "CurrencyCoinBlastSound", "SpinWheelPointer", "RewardClaim" ...), guarded by the instance
// test. Button clicks use game::slots::PlayButtonSound instead.
inline engine::Signal<void(const std::string& clip)> PlaySound;
// SoundManagerScript::PlaySoundLoop(clip) / stopping the source it returned: the spin
// wheel's looping sound while the wheel turns.
inline engine::Signal<void(const std::string& clip)> PlaySoundLoop;
inline engine::Signal<void(const std::string& clip)> StopSoundLoop;

// CustomAnaltyics::CustomAnaltyicsFunction(eventName): a design event, sent only when the
// analytics service is initialized.
inline engine::Signal<void(const std::string& eventName)> CustomAnaltyicsFunction;

// LevelManagerScript::ClickOnMapButtonStartGamePanelOpen: after a feature popup closes, the
// map offers the current level's start popup again.
inline engine::Signal<void()> ClickOnMapButtonStartGamePanelOpen;

// CharacterData::GetRandomCharacterIcon(): a random character picture (sprite name); ""
// when nobody answers.
inline engine::Signal<std::string()> GetRandomCharacterIcon;

} // namespace game::feature_slots
