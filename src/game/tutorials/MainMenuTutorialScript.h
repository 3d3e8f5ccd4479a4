#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "game/persistence/GameDataSave.h"

#include <string>

namespace game {

// The main menu's two saved one-time flags: the main-menu tutorial (a start panel over
// the menu behind an input blocker) and the match-start hint (the mode roulette's pointing
// hand). The first frame records the main-menu tutorial as done before anything tests
// it, so its canvas, panel and blocker never show; the match-start hint shows until the
// player first starts a match from the roulette. Flags are read and written at every
// call, never cached.
class MainMenuTutorialScript : public engine::Component {
public:
    // The main menu's tutorial; set on wake, cleared when it goes.
    static inline engine::StaticInstance<MainMenuTutorialScript> Instance{
        "the \"MainMenuTutorial\" node of MainMenu (BuildMainMenuTutorial)"};

    GameDataSave gameDataSave;
    engine::Node* MainCanvas = nullptr;
    engine::Node* MainMenuTutorialStarPanel = nullptr;
    // A full-screen input blocker.
    engine::Node* UiBlockanel = nullptr;
    std::string MainMenuTutorialStartSaveString = "MainMenuTutorialStartSaveString";
    std::string MatchStartTutorialStartSaveString = "MatchStartTutorialStartSaveString";

    // The level-start popup has been set up: shows the start panel while the tutorial is
    // not done; hides the blocker.
    void TutorialStart();
    // A level-start button was pressed: records the tutorial as done and hides its panel
    // and canvas (nothing when it is done already).
    void MainMenuStartTutorialComplete();
    // The match-start hint is done (the roulette shows its hand while this is false).
    bool MatchStartTutorialStartCheck();
    void MatchStartTutorialStartComplete();
    bool MainMenuTutorialStartCheck();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Connection m_startPopupShown, m_startPopupMatchChosen;
};

} // namespace game
