/*
 * Fills both sides of the versus result from StaticVariableScript, then passes the outcome to
 * FillAndStart.
 */
#include "game/match/popups/WinPopup.h"

#include "game/persistence/StaticVariableScript.h"

namespace game {

void WinPopup::MultiplayerPanelDataSet(bool WinStatus) {
    StartDataSet();
    FadeInContent();
    PlayerNameText->text = PlayerDisplayName();
    OtherPlayerNameText->text = StaticVariableScript::OtherPlayerName;
    // With no icon node or an empty sprite name, the rival's icon stays as it was.
    if (OtherPlayerIcon && !StaticVariableScript::OtherPlayerIcon.empty())
        OtherPlayerIcon->sprite = StaticVariableScript::OtherPlayerIcon;
    PlayerScoreText->text = std::to_string(StaticVariableScript::PlayerScore);
    // The rival's total is always the required score.
    OtherPlayerScoreText->text = std::to_string(StaticVariableScript::ScoreRequired);
    FillAndStart(WinStatus, "multi_player");
}

void WinPopup::PlayerCrownAndScoreBg(bool status) {
    ResultPopup::PlayerCrownAndScoreBg(status);
    // The rival's crown and score background take the opposite of status: true hides them, false
    // shows them.
    OtherPlayerCrown->SetActive(!status);
    OtherPlayerScoreBg->SetActive(!status);
}

} // namespace game
