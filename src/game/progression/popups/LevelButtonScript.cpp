#include "game/progression/popups/LevelButtonScript.h"

#include "game/progression/LevelManagerScript.h"
#include "game/progression/ProgressionSlots.h"
#include "game/ui/SoundSlots.h"

namespace game {

void LevelButtonScript::SetData(int32_t level, std::string cityname, std::string charactericon, bool tickcheck,
                                bool notcompletelevel) {
    if (LevelText) LevelText->text = "Level " + std::to_string(int64_t(level) + 1);
    if (CityNameText) CityNameText->text = cityname;
    CityName = std::move(cityname);
    Level = level;
    if (CharacterImage) CharacterImage->sprite = std::move(charactericon);
    if (LevelButton) LevelButton->interactable = false;
    if (notcompletelevel) {
        if (TickObject) TickObject->SetActive(false);
        if (GreenFlag) GreenFlag->SetActive(false);
    } else {
        if (TickObject) TickObject->SetActive(tickcheck);
        if (GreenFlag) GreenFlag->SetActive(!tickcheck);
        if (LevelButton) LevelButton->interactable = tickcheck;
    }
    if (LockObject) LockObject->SetActive(notcompletelevel);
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
