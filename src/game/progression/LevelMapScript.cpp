#include "game/progression/LevelMapScript.h"

#include "game/progression/LevelManagerScript.h"

namespace game {

void LevelMapScript::DataSet(int32_t level, std::string cityname, bool greenflag, bool pointlignt) {
    Level = level;
    if (CityName) CityName->text = cityname;
    if (LevelText) LevelText->text = std::to_string(int64_t(level) + 1);
    CityNameString = std::move(cityname);
    if (GreenFlag) GreenFlag->SetActive(greenflag);
    if (PointLight) PointLight->SetActive(pointlignt);
    if (LockedMark) LockedMark->SetActive(!greenflag && !pointlignt);
}

void LevelMapScript::PerformAction() {
    if (Level == LevelManagerScript::GetCurrentLevel())
        LevelManagerScript::GameStartPanelOpen(Level, CityNameString);
}

} // namespace game
