/*
 * Runs the mode roulette as a routine, publishes the chosen index and then leads into the gameplay
 * scene. RandomModeSelect starts the routine once; when it ends, the Start button appears and its
 * tap reaches StartLevelFunction, which is also guarded by a flag.
 */
#include "game/match/popups/RandomModeSelectScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/ads/ADManager.h"
#include "game/match/MatchSlots.h"
#include "game/match/popups/ModeItemScript.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"

namespace game {

void RandomModeSelectScript::Start() {
    if (StartButton) StartButton->SetActive(false);
}

void RandomModeSelectScript::RandomModeSelect() {
    if (m_started) return;
    m_started = true;
    StartRoutine("RandomModeSelect", RandomModeSelectRoutine());
}

engine::Routine RandomModeSelectScript::RandomModeSelectRoutine() {
    int32_t chosen = 0;
    // The steps take 35 * 0.1 = 3.5 s, and with the rest of 1 s the Start button appears after
    // about 4.5 s.
    while (RandomlyCounter < RouletteSteps) {
        co_await engine::Wait{StepTime};
        ++RandomlyCounter;
        if (PreviousModeItem) PreviousModeItem->SelectedIconStatus(false);
        // Without cells the steps still count down, so the button arrives at the usual time and
        // the mode stays 0.
        if (ModeItem.empty()) continue;
        // The upper bound has to be exclusive, as the result indexes the vector. The same cell may
        // be drawn twice in a row and then simply stays lit.
        const int32_t i = GetEngine().GetRandom().Range(0, int(ModeItem.size()));
        ModeItem[size_t(i)]->SelectedIconStatus(true);
        PreviousModeItem = ModeItem[size_t(i)];
        chosen = i;
        match_slots::PlayRandomModeSelectSound();
    }
    co_await engine::Wait{SettleTime};
    StartButton->SetLocalScale({0, 0, 0});
    StartButton->SetActive(true);
    // There is no wait between showing the button and this line, so a tap cannot arrive before the
    // mode is set.
    StaticVariableScript::CurrentMode = chosen;
    engine::Ref<RandomModeSelectScript> self(this);
    GetEngine()
        .Tweens()
        .Scale(*StartButton, engine::Vec3::One(), StartButtonScaleTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            RandomModeSelectScript* roulette = self.Get();
            if (!roulette || !roulette->TutorialHand) return;
            // Without the main-menu tutorial there is nothing to point at.
            const bool done = !match_slots::MatchStartTutorialStartCheck.HasAnswer() ||
                              match_slots::MatchStartTutorialStartCheck();
            roulette->TutorialHand->SetActive(!done);
        });
}

void RandomModeSelectScript::StartLevelFunction() {
    // A second tap while the loading screen fades in would load the scene twice.
    if (m_leaving) return;
    m_leaving = true;
    slots::PlayButtonSound();
    PopupControllerScript::LoadingPanelOpen(SceneName);
    if (TutorialHand) TutorialHand->SetActive(false);
    match_slots::MatchStartTutorialStartComplete();
    ADManager::OfferFullScreenAD();
}

} // namespace game
