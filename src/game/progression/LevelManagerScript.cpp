/*
 * Ties the saved level to the map's markers, the camera and the popups. OnEnable connects the
 * static slots to this object's methods and OnDisable releases them, so other scripts reach the
 * manager without holding a pointer to it. Start fills the markers from the saved level and asks
 * the camera slot to glide to the current one. The start popup's two actions lead back here and
 * open a match, and a win reaches the saved level through LevelComplete.
 */
#include "game/progression/LevelManagerScript.h"

#include "engine/core/Engine.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/progression/LevelMapScript.h"
#include "game/progression/ProgressionRules.h"
#include "game/progression/ProgressionServiceSlots.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"
#include "game/ui/PopupPaths.h"

namespace game {

namespace {
// The player kinds the game-start event names.
constexpr const char* SinglePlayerKind = "singple_player";
constexpr const char* MultiPlayerKind = "multi_player";
} // namespace

int32_t LevelManagerScript::GetCurrentLevel() {
    return gameDataSave.GetGameDataSaveInt(LevelSaveString);
}

void LevelManagerScript::SetCurrentLevel(int32_t currentlevel) {
    gameDataSave.SetGameDataSaveInt(LevelSaveString, currentlevel);
}

// Writes only when the rule moves the level on: with 4 saved, a win at 4 stores 5 and a win at 2
// stores nothing.
void LevelManagerScript::LevelComplete() {
    const int32_t saved = GetCurrentLevel();
    const int32_t next = progression_rules::SavedLevelAfterWin(StaticVariableScript::CurrentLevel, saved);
    if (next != saved) SetCurrentLevel(next);
}

void LevelManagerScript::Awake() {
    Instance = this;
}

void LevelManagerScript::OnDestroy() {
    // Clears the entry only while it still names this object, so a manager that woke later keeps
    // its own.
    if (Instance == this) Instance = nullptr;
}

// The handlers capture a bare `this`, so these connections must not outlive the object; OnDisable
// drops them.
void LevelManagerScript::OnEnable() {
    m_getCityName = GetCityName.Connect([this] { return GetCityNameFunction(); });
    m_levelPanelOpen = LevelPanelOpen.Connect([this] { LevelPanelOpenFunction(); });
    m_autoCameraMove = AutoCameraMoveOnLevel.Connect(
        [this](int32_t level, std::string cityname) { AutoCameraMove(level, std::move(cityname)); });
    m_gameStartPanelOpen = GameStartPanelOpen.Connect(
        [this](int32_t level, std::string cityname) { GameStartPanelOpenFunction(level, std::move(cityname)); });
    m_clickOnMapButton =
        ClickOnMapButtonStartGamePanelOpen.Connect([this] { ClickOnMapButtonStartGamePanelOpenFunction(); });
}

void LevelManagerScript::OnDisable() {
    m_getCityName.Release();
    m_levelPanelOpen.Release();
    m_autoCameraMove.Release();
    m_gameStartPanelOpen.Release();
    m_clickOnMapButton.Release();
}

void LevelManagerScript::Start() {
    if (!CityName) return;
    // The read positions live in the shared asset, so without this reset an earlier pass would
    // shift the names along the markers.
    CityName->ResetData();
    LevelMapDataSet(GetCurrentLevel(), int32_t(LevelMap.size()));
}

// Needs CityName, which Start checks. With currentlevel 2 and totallevel 5, markers 0 and 1 become
// completed, 2 current, 3 and 4 locked. When currentlevel equals totallevel all are completed and
// no glide starts.
void LevelManagerScript::LevelMapDataSet(int32_t currentlevel, int32_t totallevel) {
    for (int32_t i = 0; i < totallevel; ++i) {
        std::string name = CityName->GetMapCityName();
        // The glide gets a copy and must come first, because the next line moves the name away.
        if (i == currentlevel) AutoCameraMove(currentlevel, name);
        MapLevelDataSet(std::move(name), i < currentlevel, i == currentlevel);
    }
}

void LevelManagerScript::MapLevelDataSet(std::string cityname, bool greenflag, bool pointlightcheck) {
    if (LevelMapCounter < 0 || size_t(LevelMapCounter) >= LevelMap.size()) return;
    if (LevelMapScript* marker = LevelMap[size_t(LevelMapCounter)])
        marker->DataSet(LevelMapCounter, std::move(cityname), greenflag, pointlightcheck);
    // Advances past a null entry too, so the markers after it still get the level that matches
    // their index.
    ++LevelMapCounter;
}

LevelMapScript* LevelManagerScript::CurrentMarker() const {
    const int32_t current = GetCurrentLevel();
    // With every level won the saved level equals the number of markers, one past the last index.
    if (current < 0 || size_t(current) >= LevelMap.size()) return nullptr;
    return LevelMap[size_t(current)];
}

std::string LevelManagerScript::GetCityNameFunction() {
    return CityName ? CityName->GetCityName() : std::string{};
}

void LevelManagerScript::LevelPanelOpenFunction() {
    // Each opening starts the names at the first city again; the list then draws them one by one
    // through GetCityName.
    if (CityName) CityName->ResetData();
    PopupControllerScript::LevelPanelOpen(GetCurrentLevel(), int32_t(LevelMap.size()), LevelPopupLayer);
}

// The target is the saved level's marker whatever `level` says; `level` and `cityname` are only
// passed on to the camera.
void LevelManagerScript::AutoCameraMove(int32_t level, std::string cityname) {
    LevelMapScript* marker = CurrentMarker();
    if (!marker) return;
    CameraMoveOnLevelMap(level, std::move(cityname), marker->GetNode());
}

void LevelManagerScript::GameStartPanelOpenFunction(int32_t level, std::string cityname) {
    // The popup's actions can run after this manager is gone, so they hold a Ref and do nothing
    // once it yields null.
    engine::Ref<LevelManagerScript> self(this);
    PopupControllerScript::LevelStartPanelOpen(
        level, std::move(cityname), LevelPopupLayer,
        [self] {
            if (auto* manager = self.Get()) manager->StartLevelFunction();
        },
        [self] {
            if (auto* manager = self.Get()) manager->MultiplayerFunction();
        });
}

void LevelManagerScript::ClickOnMapButtonStartGamePanelOpenFunction() {
    // Uses the level and name stored in the marker, so the cycling city list does not advance.
    if (LevelMapScript* marker = CurrentMarker()) AutoCameraMove(marker->Level, marker->CityNameString);
}

bool LevelManagerScript::MatchPopupAvailable(const char* path) {
    if (GetEngine().GetResources().Has(path)) return true;
    GetEngine().GetLog().Info(std::string(path) + " is not in this build: no match starts");
    return false;
}

// The match level comes from StaticVariableScript, not from the popup's `level`, so it must be set
// before this runs.
void LevelManagerScript::StartLevelFunction() {
    slots::PlayButtonSound();
    if (MatchPopupAvailable(popup_paths::SingleMatchPopup))
        PopupControllerScript::SingleMatchPanelOpen(StaticVariableScript::CurrentLevel, MatchPopupLayer);
    slots::GameStartAnaltyics(StaticVariableScript::CurrentMode, StaticVariableScript::CurrentLevel,
                              SinglePlayerKind);
}

void LevelManagerScript::MultiplayerFunction() {
    if (MatchPopupAvailable(popup_paths::MatchPopup))
        PopupControllerScript::MatchMakingPanelOpen(StaticVariableScript::CurrentLevel, MatchPopupLayer);
    slots::PlayButtonSound();
    slots::GameStartAnaltyics(StaticVariableScript::CurrentMode, StaticVariableScript::CurrentLevel,
                              MultiPlayerKind);
}

} // namespace game
