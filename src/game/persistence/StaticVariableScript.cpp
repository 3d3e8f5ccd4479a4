/*
 * Sets and checks the in-memory match state, which lives in static fields that other code reads
 * and writes directly.
 */
#include "game/persistence/StaticVariableScript.h"

namespace game {

void StaticVariableScript::PlayDataSet(int32_t scorerequired, int32_t winreward, int32_t losereward) {
    ScoreRequired = scorerequired;
    WinReward = winreward;
    LoseReward = losereward;
}

void StaticVariableScript::ResetToDefaults() {
    CurrentLevel = 0;
    PlayerScore = 0;
    OtherPlayerScore = 0;
    SinglePlayerCheck = true;
    CurrentMode = 0;
    OtherPlayerName.clear();
    OtherPlayerIcon.clear();
    ScoreRequired = 0;
    WinReward = 0;
    LoseReward = 0;
}

// Has to test the same fields and values that ResetToDefaults writes, so a new field belongs in
// both.
bool StaticVariableScript::AtDefaults() {
    return CurrentLevel == 0 && PlayerScore == 0 && OtherPlayerScore == 0 && SinglePlayerCheck &&
           CurrentMode == 0 && OtherPlayerName.empty() && OtherPlayerIcon.empty() && ScoreRequired == 0 && WinReward == 0 &&
           LoseReward == 0;
}

} // namespace game
