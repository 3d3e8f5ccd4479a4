/*
 * Carries a look from the preview request to the results popup as a chain of completion actions,
 * each step handing the next one to the popup, stage move or tally it starts. ConfirmFunction
 * either submits or opens a notice whose actions lead back, on to makeup or to submission. A
 * single-player look goes from the stage move to the player's tally and the decision; a versus
 * look adds the rival's reveal before that tally and the rival's tally after it. The scores
 * themselves pass through StaticVariableScript, which the final routines read.
 */
#include "game/match/PreviewManagerScript.h"

#include "game/match/CharacterMoveController.h"
#include "game/match/MatchSlots.h"
#include "game/match/MatchRules.h"
#include "game/match/OtherCharacterRandomClothSelectScript.h"
#include "game/match/ScoreAddControllerScript.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/ui/PopupControllerScript.h"
#include "game/wardrobe/makeup/MakeupManagerScript.h"

namespace game {

namespace {
// A missing record gives an empty list, so it counts as nothing worn instead of needing a check in
// the caller.
std::vector<int32_t> Scores(const CategoryDataStore* record) {
    std::vector<int32_t> scores;
    if (!record) return scores;
    for (const CategoryDataStoreList& entry : record->TempCategoryDataStoreList)
        scores.push_back(entry.Score);
    return scores;
}
} // namespace

void PreviewManagerScript::OnEnable() {
    m_previewConfirm = PreviewConfirm.Connect(
        [this](std::function<void()> againcallback) { PreviewConfirmPanelOpenFunction(std::move(againcallback)); });
}

void PreviewManagerScript::OnDisable() {
    m_previewConfirm = {};
}

// The actions are held by popups and tallies that may finish after this component is gone. Each
// call looks the component up again, and when it no longer exists the chain simply stops there.
std::function<void()> PreviewManagerScript::Bind(void (PreviewManagerScript::*method)()) {
    engine::Ref<PreviewManagerScript> self(this);
    return [self, method] {
        if (PreviewManagerScript* flow = self.Get()) (flow->*method)();
    };
}

void PreviewManagerScript::PreviewConfirmPanelOpenFunction(std::function<void()> againcallback) {
    // The copy must be taken before the move below, which leaves againcallback unusable. The popup
    // and a later notice's OK can each run the same action.
    AgainDefaultDataReset = againcallback;
    PopupControllerScript::PreviewConfirmPanelOpen(Bind(&PreviewManagerScript::ConfirmFunction),
                                                   std::move(againcallback));
}

void PreviewManagerScript::ConfirmFunction() {
    // For example, clothing scores 3, 0, 2, 5, 1, 4, 2 count as 5 worn and pass the default
    // minimum; makeup scores 2, 1, 6 then count as 2 and open the makeup notice.
    const CategoryDataStore* clothing = CategoryManagerScript::GetStoreCategoryData();
    const int32_t wornClothing = match_rules::CountWorn(Scores(clothing));
    // The makeup count only matters once the clothes pass.
    const CategoryDataStore* makeup =
        wornClothing < MinCategorySelectRequired ? nullptr : MakeupManagerScript::GetStoreCategoryData();
    const int32_t wornMakeup = match_rules::CountWorn(Scores(makeup));
    switch (match_rules::CheckLook(wornClothing, wornMakeup, MinCategorySelectRequired, MinMakeupSelectReqyured)) {
    case match_rules::ConfirmOutcome::TooFewClothes:
        // This notice passes no makeup action, and the makeup notice below passes no OK action.
        // Both offer SubmitFunction, so the minimums warn the player but do not block the look.
        PopupControllerScript::NoticePanelOpen(clothing ? clothing->Title : "", clothing ? clothing->Description : "",
                                               Bind(&PreviewManagerScript::OKFunction),
                                               Bind(&PreviewManagerScript::SubmitFunction), nullptr, NoticeLayer);
        break;
    case match_rules::ConfirmOutcome::TooLittleMakeup:
        PopupControllerScript::NoticePanelOpen(makeup ? makeup->Title : "", makeup ? makeup->Description : "",
                                               nullptr, Bind(&PreviewManagerScript::SubmitFunction),
                                               Bind(&PreviewManagerScript::MakeUpFunction), NoticeLayer);
        break;
    case match_rules::ConfirmOutcome::Submit: SubmitFunction(); break;
    }
}

void PreviewManagerScript::OKFunction() {
    // Calling an empty std::function throws, so without a remembered action OK does nothing here.
    if (AgainDefaultDataReset) AgainDefaultDataReset();
}

void PreviewManagerScript::SubmitFunction() {
    // PlayerScoreAddComplete tests the same flag again after the tally, so it must not change
    // during the chain; otherwise a versus match could skip its rival's tally, or a single one
    // could start it.
    if (StaticVariableScript::SinglePlayerCheck)
        CharacterMoveController::MoveToSingleResultShowPosition(Bind(&PreviewManagerScript::PlayerScoreAdd));
    else
        CharacterMoveController::MoveToResultShowPosition(Bind(&PreviewManagerScript::OtherCharacterActiveCallBack));
}

void PreviewManagerScript::MakeUpFunction() {
    PopupControllerScript::FadeInOutPanelOpen(Bind(&PreviewManagerScript::MakeupAreaActive));
}

// Runs as the fade's action and starts no tally: from here the look is judged only after a new
// preview request and confirmation.
void PreviewManagerScript::MakeupAreaActive() {
    CategoryManagerScript::CategoryPanelOpen(false);
    MakeupManagerScript::MakeupPanelOpen(true);
    CharacterMoveController::MoveToMakeupPosition();
    CategoryManagerScript::PreviewBack();
}

void PreviewManagerScript::OtherCharacterActiveCallBack() {
    OtherCharacterRandomClothSelectScript::OtherCharacterActive(Bind(&PreviewManagerScript::PlayerScoreAdd));
}

void PreviewManagerScript::PlayerScoreAdd() {
    // The records as they are now, not as they were at the preview.
    ScoreAddControllerScript::PlayerScoreAdd(CategoryManagerScript::GetStoreCategoryData(),
                                             MakeupManagerScript::GetStoreCategoryData(),
                                             Bind(&PreviewManagerScript::PlayerScoreAddComplete));
}

// A single-player target is already known, so the decision can follow at once. In versus the
// target is the rival's total, which has to be counted up first.
void PreviewManagerScript::PlayerScoreAddComplete() {
    if (StaticVariableScript::SinglePlayerCheck)
        StartRoutine("SinglePlayerWinPanelShowTimeDelay", SinglePlayerWinPanelShowTimeDelay());
    else
        OhterPlayerScoreAdd();
}

void PreviewManagerScript::OhterPlayerScoreAdd() {
    ScoreAddControllerScript::OtherPlayerScoreAdd(Bind(&PreviewManagerScript::OtherPlayerScoreAddComplete));
}

void PreviewManagerScript::OtherPlayerScoreAddComplete() {
    StartRoutine("MultiplayerTimeDelay", MultiplayerTimeDelay());
}

void PreviewManagerScript::Celebrate() {
    // Called before the result delay, so the effect and the sound fill the wait of 3 s instead of
    // starting under the popup.
    if (WinParticle) WinParticle->SetActive(true);
    match_slots::PlayLevelCompleteSound();
}

engine::Routine PreviewManagerScript::SinglePlayerWinPanelShowTimeDelay() {
    // Decided once, before the wait, and kept in the routine: the same answer picks the
    // celebration, the delay and the popup, even if the static scores change meanwhile. A score of
    // 80 against 80 required wins and waits 3 s; 79 loses and waits 1 s.
    const bool win = match_rules::PlayerWins(StaticVariableScript::PlayerScore, StaticVariableScript::ScoreRequired);
    if (win) Celebrate();
    co_await engine::Wait{win ? WinResultDelay : LoseResultDelay};
    PopupControllerScript::SingleWinPanelOpen(win, ResultLayer);
}

engine::Routine PreviewManagerScript::MultiplayerTimeDelay() {
    // OtherPlayerScore starts at 0 and grows share by share, so this may run only after the
    // rival's tally. With 60 of 100 counted, a player on 70 would wrongly win.
    const bool win =
        match_rules::PlayerWins(StaticVariableScript::PlayerScore, StaticVariableScript::OtherPlayerScore);
    if (win) Celebrate();
    co_await engine::Wait{win ? WinResultDelay : LoseResultDelay};
    PopupControllerScript::WinPanelOpen(win, ResultLayer);
}

} // namespace game
