/*
 * Links the level-start popup to the main-menu tutorial through two progression signals: one
 * refreshes the start panel, the other completes the tutorial. The connections last only while the
 * component is enabled. Both flags are stored under the text of their string fields, so changing a
 * text starts a new flag.
 */
#include "game/tutorials/MainMenuTutorialScript.h"

#include "game/progression/ProgressionSlots.h"

namespace game {

void MainMenuTutorialScript::Awake() {
    Instance = this;
}

void MainMenuTutorialScript::OnDestroy() {
    // Clears the slot only while it still names this object, so a newer instance that has already
    // woken keeps its place.
    if (Instance == this) Instance = nullptr;
}

void MainMenuTutorialScript::OnEnable() {
    m_startPopupShown = progression_slots::StartPopupShown.Connect([this] { TutorialStart(); });
    m_startPopupMatchChosen =
        progression_slots::StartPopupMatchChosen.Connect([this] { MainMenuStartTutorialComplete(); });
}

void MainMenuTutorialScript::OnDisable() {
    m_startPopupShown.Release();
    m_startPopupMatchChosen.Release();
}

void MainMenuTutorialScript::Start() {
    // Recorded as done first, so the checks below always find it done and nothing shows.
    gameDataSave.SetGameDataSaveBool(MainMenuTutorialStartSaveString, true);
    const bool show = !MainMenuTutorialStartCheck();
    if (UiBlockanel) UiBlockanel->SetActive(show);
    if (MainCanvas) MainCanvas->SetActive(show);
}

void MainMenuTutorialScript::TutorialStart() {
    // The panel follows the saved flag at this moment, while the blocker goes either way so that
    // it cannot cover the popup.
    if (MainMenuTutorialStarPanel) MainMenuTutorialStarPanel->SetActive(!MainMenuTutorialStartCheck());
    if (UiBlockanel) UiBlockanel->SetActive(false);
}

void MainMenuTutorialScript::MainMenuStartTutorialComplete() {
    // A repeated match choice stops here, before any write.
    if (MainMenuTutorialStartCheck()) return;
    gameDataSave.SetGameDataSaveBool(MainMenuTutorialStartSaveString, true);
    if (MainMenuTutorialStarPanel) MainMenuTutorialStarPanel->SetActive(false);
    if (MainCanvas) MainCanvas->SetActive(false);
}

bool MainMenuTutorialScript::MatchStartTutorialStartCheck() {
    return gameDataSave.GetGameDataSaveBool(MatchStartTutorialStartSaveString);
}

void MainMenuTutorialScript::MatchStartTutorialStartComplete() {
    gameDataSave.SetGameDataSaveBool(MatchStartTutorialStartSaveString, true);
}

bool MainMenuTutorialScript::MainMenuTutorialStartCheck() {
    return gameDataSave.GetGameDataSaveBool(MainMenuTutorialStartSaveString);
}

} // namespace game
