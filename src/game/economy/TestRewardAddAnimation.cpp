/*
 * Waits in a routine, then starts one fly-in whose two callbacks write to the log.
 */
#include "game/economy/TestRewardAddAnimation.h"

#include "engine/core/Engine.h"
#include "game/economy/RewardAddAnimationScript.h"

namespace game {

void TestRewardAddAnimation::Start() {
    StartRoutine("StartAfterDelay", StartAfterDelay());
}

engine::Routine TestRewardAddAnimation::StartAfterDelay() {
    co_await engine::Wait{StartDelay};
    // Fetched here so the callbacks capture the log and not this component, which they then never
    // touch however late they run.
    engine::Log* log = &GetEngine().GetLog();
    RewardAddAnimationScript::RewardAddAnimationStart(
        Icon, IconScale, StartPosition, TargetPosition, RewardAmount, Sound,
        [log](std::string amount) { log->Info("Extra Amount >>>>   " + amount); },
        [log](std::string amount) { log->Info("Reward Amount >>>>   " + amount); });
}

} // namespace game
