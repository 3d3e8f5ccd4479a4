/*
 * Limits how often a full-screen ad appears. A named routine lowers ShowAdCheck, waits AdShowTime
 * seconds and raises it again, and ShowAD goes on only while the flag is up. The ad components
 * call TimerStart themselves when they show.
 */
#include "game/ads/FullScreenADShowScript.h"

#include "engine/core/Engine.h"
#include "game/ads/ADManager.h"
#include "game/ads/InterstitialAD.h"
#include "game/ads/OpenAppAD.h"
#include "game/tutorials/GamePlayTutorialScript.h"

namespace game {

void FullScreenADShowScript::Start() {
    ShowAdCheck = true;
    TimerStart();
}

void FullScreenADShowScript::TimerStart() {
    // The pending timer has to go first. With ads at 0 s and 20 s and a 30 s wait, the old timer
    // would raise the flag at 30 s instead of 50 s.
    StopRoutine(TimerRoutine);
    StartRoutine(TimerRoutine, TimerStartTimeDelay());
}

engine::Routine FullScreenADShowScript::TimerStartTimeDelay() {
    ShowAdCheck = false;
    co_await engine::Wait{AdShowTime};
    ShowAdCheck = true;
}

void FullScreenADShowScript::ShowAD() {
    if (!GamePlayTutorialScript::LastTutorialCheck()) return;
    if (!ShowAdCheck) return;
    ADManager* manager = ADManager::Instance;
    if (!manager) return;
    // The draw is made once: when the drawn format is not ready, the other one is not tried and
    // the cool-down is left as it was.
    if (GetEngine().GetRandom().Range(0, 2) == 1) {
        if (manager->interstitialAD) manager->interstitialAD->ShowInterstitial();
    } else {
        if (manager->openAppAD) manager->openAppAD->ShowAppOpenAd();
    }
}

} // namespace game
