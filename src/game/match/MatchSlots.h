#pragma once
#include "engine/core/Signal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Services of higher subsystems that the match calls: level progression, the daily tasks,
// the profile, analytics, sound and the main-menu tutorial. The scenes join each to its
// owner (scenes/MatchLinks); the sound manager answers the sounds itself. An entry with
// no answer does nothing (or yields the type's empty value), which is what an absent
// optional service means; where the match needs a fallback it says so beside the call.
// The advertisements go through ADManager's guarded entries.
namespace game::match_slots {

// LevelManagerScript::LevelComplete(): advances the saved level ("LevelSaveString") when
// the match's level is the saved current level or beyond.
inline engine::StaticSlot<void()> LevelComplete;
// TaskManagerScript::SetTaskLevelComplete(GetTaskLevelComplete() + 1): one more level
// completed for the daily tasks.
inline engine::StaticSlot<void()> AddTaskLevelComplete;
// PlayerNameScript::GetPlayerName(): the player's name; "" without a profile.
inline engine::StaticSlot<std::string()> GetPlayerName;
// The picture of the player's chosen avatar (the profile's saved choice); "" without a
// profile, and the match popups keep their default picture then.
inline engine::StaticSlot<std::string()> GetPlayerAvatar;
// CustomAnaltyics::LevelCompleteAnaltyics / GameOverAnaltyics(mode, level, kind), guarded
// by the analytics' initialized test; kind is "single_player" or "multi_player".
inline engine::StaticSlot<void(int32_t mode, int32_t level, const std::string& kind)> LevelCompleteAnaltyics;
inline engine::StaticSlot<void(int32_t mode, int32_t level, const std::string& kind)> GameOverAnaltyics;
// The match's sounds: the sound manager answers them while it exists.
// SoundManagerScript::PlaySound(LevelComplete): the look is submitted.
inline engine::StaticSlot<void()> PlayLevelCompleteSound;
// PlaySound(LevelFailed): the results of a lost match.
inline engine::StaticSlot<void()> PlayLevelFailedSound;
// PlaySound(CurrencyCoinBlastSound): the results pay out.
inline engine::StaticSlot<void()> PlayCoinBlastSound;
// PlaySound(GetRandomModeSelectAudioClip()): each step of the opponent search and of the
// mode roulette.
inline engine::StaticSlot<void()> PlayRandomModeSelectSound;
// MainMenuTutorialScript::MatchStartTutorialStartCheck(): true once the match-start step is
// done. Without the main-menu tutorial nobody answers and the hand stays hidden.
inline engine::StaticSlot<bool()> MatchStartTutorialStartCheck;
// MainMenuTutorialScript::MatchStartTutorialStartComplete(), when the tutorial exists.
inline engine::StaticSlot<void()> MatchStartTutorialStartComplete;

} // namespace game::match_slots
