/*
 * Fills one row of the level list and reacts to its click. SetData stores the zero-based level and
 * the city that ButtonClick later hands to the level manager, so a row has to be filled before a
 * press can lead to its level.
 */
#include "game/progression/popups/LevelButtonScript.h"

#include "game/progression/LevelLook.h"
#include "game/progression/LevelManagerScript.h"
#include "game/progression/ProgressionSlots.h"
#include "game/ui/SoundSlots.h"

namespace game {

void LevelButtonScript::SetData(int32_t level, std::string cityname, std::string charactericon, bool tickcheck,
                                bool notcompletelevel) {
    // The index starts at 0, so 0 reads "Level 1"; widening before the + 1 avoids int32_t
    // overflow.
    if (LevelText) LevelText->text = "Level " + std::to_string(int64_t(level) + 1);
    if (CityNameText) CityNameText->text = cityname;
    CityName = std::move(cityname);
    Level = level;
    if (CharacterImage) CharacterImage->sprite = std::move(charactericon);
    // Locked is tested first, so it wins if both flags are set.
    const LevelState state = notcompletelevel ? LevelState::Locked
                             : tickcheck      ? LevelState::Current
                                              : LevelState::Completed;
    ShowLevelLook(state, GreenFlag, TickObject, LockObject);
    // Only the current level starts from the list.
    if (LevelButton) LevelButton->interactable = state == LevelState::Current;
}

void LevelButtonScript::BindClick() {
    if (LevelButton) m_click = LevelButton->AddListener([this] { ButtonClick(); });
}

void LevelButtonScript::ButtonClick() {
    slots::PlayButtonSound();
    progression_slots::MapButtonClick();
    LevelManagerScript::AutoCameraMoveOnLevel(Level, CityName);
}

} // namespace game
