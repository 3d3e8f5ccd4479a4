/*
 * Fills the single-player result texts from StaticVariableScript, between StartDataSet and the
 * closing FillAndStart, which receives the outcome and the mode's name.
 */
#include "game/match/popups/SingleWinPopup.h"

#include "game/persistence/StaticVariableScript.h"

namespace game {

void SingleWinPopup::SinglePlayerPanelDataSet(bool WinStatus) {
    StartDataSet();
    RequiredText->text = std::to_string(StaticVariableScript::ScoreRequired) + RequiredSuffix;
    FadeInContent();
    PlayerNameText->text = PlayerDisplayName();
    PlayerScoreText->text = std::to_string(StaticVariableScript::PlayerScore);
    FillAndStart(WinStatus, "single_player");
}

} // namespace game
