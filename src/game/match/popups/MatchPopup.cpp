/*
 * Runs the opening of a versus match: the panel fades in, a timed search flicks through pictures,
 * then a rival name is drawn and the reveal animation plays. The rival's name and picture are left
 * in StaticVariableScript for the rest of the match.
 */
#include "game/match/popups/MatchPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/economy/CurrencyPanelScript.h"
#include "game/match/MatchSlots.h"
#include "game/match/MatchRules.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/shell/MainMenuControllerScript.h"

namespace game {

void MatchPopup::Start() {
    PlayerNameObject->SetActive(false);
    OtherPlayerNameObject->SetActive(false);
    PlayerNameText->text = match_rules::PlayerDisplayName(match_slots::GetPlayerName());
    CurrencyPanelScript::HeaderMoveUp();
    MainMenuControllerScript::BottomMove();
}

void MatchPopup::MatchPopupPanelOpen(int currentlevel) {
    // Level index 0 shows as "Level 1".
    LevelText->text = "Level " + std::to_string(currentlevel + 1);
    InnerCanvasGroup->alpha = 0;
    // The popup may be gone before the fade ends; the search then does not start.
    engine::Ref<MatchPopup> self(this);
    GetEngine().Tweens().Fade(*InnerCanvasGroup, 1.f, FadeTime).OnComplete([self] {
        if (MatchPopup* popup = self.Get()) popup->RandomlySelectOtherPlayer();
    });
}

void MatchPopup::RandomlySelectOtherPlayer() {
    StartRoutine("RandomlySelectOtherPlayer", SearchRoutine());
}

engine::Routine MatchPopup::SearchRoutine() {
    engine::Random& random = GetEngine().GetRandom();
    // 35 steps of 0.1 s make the search last about 3.5 s, with one more second before the reveal.
    while (RandomlyCounter < SearchSteps) {
        co_await engine::Wait{SearchStepTime};
        ++RandomlyCounter;
        // Without pictures the image keeps its sprite and no index is drawn from an empty range.
        if (playerIconData.GetTotalLength() > 0)
            OtherPlayerImage->sprite =
                playerIconData.GetPlayerIcon(random.Range(0, playerIconData.GetTotalLength()));
        match_slots::PlayRandomModeSelectSound();
    }
    // The player's name as the profile has it now; "" (no profile) never equals a drawn one.
    StaticVariableScript::OtherPlayerName = match_rules::RivalName(
        match_slots::GetPlayerName(), [&random](int lo, int hi) { return random.Range(lo, hi); });
    OtherPlayerNameText->text = StaticVariableScript::OtherPlayerName;
    // The picture the search stopped on becomes the rival's.
    StaticVariableScript::OtherPlayerIcon = OtherPlayerImage->sprite;
    co_await engine::Wait{RevealDelay};
    if (Anim) Anim->Play(RevealState);
}

} // namespace game
