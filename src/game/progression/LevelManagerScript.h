#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "game/persistence/GameDataSave.h"
#include "game/progression/LevelData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class LevelMapScript;

// Level progression in the main menu: reads the saved level when the menu starts, marks
// the map's markers (completed before it, current at it, locked after), glides the camera
// to the current marker and opens its level-start popup; answers the map's and the menus'
// requests; starts a match of the chosen kind. The saved level is the number of levels
// won in order; LevelComplete advances it and works from any scene (it is static).
class LevelManagerScript : public engine::Component {
public:
    using getcityname = std::string();
    using levelpanelopen = void();
    using cameramoveonmaplevel = void(int32_t level, std::string cityname, engine::Node* levelpos);
    using autocameramoveonlevel = void(int32_t level, std::string cityname);
    using gamestartpanelopen = void(int32_t level, std::string cityname);
    using clickonmapbuttonstartgamepanelopen = void();

    // Answered (while enabled) by GetCityNameFunction: the level list's next city name.
    static inline engine::StaticSlot<getcityname> GetCityName;
    // By LevelPanelOpenFunction: the main menu's level-list button.
    static inline engine::StaticSlot<levelpanelopen> LevelPanelOpen;
    // By the map camera's CameraMoveOnLevel: glide to `levelpos`, then open the start popup.
    static inline engine::StaticSlot<cameramoveonmaplevel> CameraMoveOnLevelMap;
    // By AutoCameraMove.
    static inline engine::StaticSlot<autocameramoveonlevel> AutoCameraMoveOnLevel;
    // By GameStartPanelOpenFunction: the map camera after a glide, a tap on the current marker.
    static inline engine::StaticSlot<gamestartpanelopen> GameStartPanelOpen;
    // By ClickOnMapButtonStartGamePanelOpenFunction: the play control, and popups closing.
    static inline engine::StaticSlot<clickonmapbuttonstartgamepanelopen> ClickOnMapButtonStartGamePanelOpen;

    // The main menu's level progression; set on wake, cleared when it goes.
    static inline engine::StaticInstance<LevelManagerScript> Instance{
        "the \"LevelManager\" node of MainMenu's world map (BuildWorldMap)"};
    static inline GameDataSave gameDataSave;
    static inline const std::string LevelSaveString = "LevelSaveString";

    // --- scene fields ---
    LevelDataContainer* levelDataContainer = nullptr;
    CityNameData* CityName = nullptr;
    // The markers in level order; their number is the number of levels.
    std::vector<LevelMapScript*> LevelMap;
    // The next marker to fill.
    int32_t LevelMapCounter = 0;

    // The layers the level popups and the match popups open on.
    static constexpr int LevelPopupLayer = 3;
    static constexpr int MatchPopupLayer = 4;

    // The saved level ("LevelSaveString", from 0): the first level not yet won.
    static int32_t GetCurrentLevel();
    static void SetCurrentLevel(int32_t currentlevel);
    // A won match: advances the saved level by one when the match's level
    // (StaticVariableScript::CurrentLevel) is at or beyond it; an earlier level won again
    // changes nothing.
    static void LevelComplete();

    std::string GetCityNameFunction();
    // Opens the level list with the saved level and the number of markers.
    void LevelPanelOpenFunction();
    // Glides the camera to the saved level's marker, then opens the start popup for
    // `level` and `cityname`. Nothing when the saved level has no marker (every level won).
    void AutoCameraMove(int32_t level, std::string cityname);
    // Opens the level-start popup for the level, with the two start actions below.
    void GameStartPanelOpenFunction(int32_t level, std::string cityname);
    // The play control: glide to the current marker and open its start popup; nothing
    // once every level is won.
    void ClickOnMapButtonStartGamePanelOpenFunction();
    // The start popup's actions: open the single-player or the versus match popup.
    void StartLevelFunction();
    void MultiplayerFunction();
    // Fills every marker for the saved level, gliding to the current one.
    void LevelMapDataSet(int32_t currentlevel, int32_t totallevel);
    // Fills the next marker (LevelMapCounter) with the next level.
    void MapLevelDataSet(std::string cityname, bool greenflag, bool pointlightcheck);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The marker of the saved level, or null when there is none.
    LevelMapScript* CurrentMarker() const;
    // Opens a match popup when its template is in this build; otherwise says so in the log.
    bool MatchPopupAvailable(const char* path);

    engine::Connection m_getCityName, m_levelPanelOpen, m_autoCameraMove, m_gameStartPanelOpen,
        m_clickOnMapButton;
};

} // namespace game
