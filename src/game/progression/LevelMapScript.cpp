/*
 * Fills one marker's texts and look, and answers a tap by comparing its stored level with the
 * saved one.
 */
#include "game/progression/LevelMapScript.h"

#include "game/progression/LevelLook.h"
#include "game/progression/LevelManagerScript.h"

namespace game {

void LevelMapScript::DataSet(int32_t level, std::string cityname, bool greenflag, bool pointlignt) {
    Level = level;
    if (CityName) CityName->text = cityname;
    if (LevelText) LevelText->text = std::to_string(int64_t(level) + 1);
    // Moved only after the text has its copy; `greenflag` then outranks `pointlignt` if both are
    // set.
    CityNameString = std::move(cityname);
    const LevelState state = greenflag ? LevelState::Completed : pointlignt ? LevelState::Current : LevelState::Locked;
    ShowLevelLook(state, GreenFlag, PointLight, LockedMark);
}

void LevelMapScript::PerformAction() {
    if (Level == LevelManagerScript::GetCurrentLevel())
        LevelManagerScript::GameStartPanelOpen(Level, CityNameString);
}

} // namespace game
