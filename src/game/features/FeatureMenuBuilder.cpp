#include "game/features/FeatureMenuBuilder.h"

#include "game/features/daily_reward/DailyRewardBuilder.h"
#include "game/features/day_clock/ServerTimeFetcher.h"
#include "game/features/spin_wheel/SpinWheelBuilder.h"
#include "game/features/tasks/TaskManagerScript.h"

namespace game::features {

void BuildFeatureManagers(engine::Node& root) {
    // Built first: its wake runs before every other component of the scene wakes.
    root.CreateChild("DayClock")->AddComponent<ServerTimeFetcher>();
    root.CreateChild("TaskManager")->AddComponent<TaskManagerScript>();
    BuildDailyReward(root);
    BuildSpinWheel(root);
}

namespace {
// From the top of the side columns down.
constexpr engine::Vec2 FirstButtonPosition{0, 290};
} // namespace

void BuildFeatureButtons(engine::Node& leftButtons, engine::Node& rightButtons) {
    BuildDailyRewardButton(leftButtons, FirstButtonPosition);
    BuildSpinWheelButton(rightButtons, FirstButtonPosition);
}

} // namespace game::features
