/*
 * Assembles the features' share of the main menu in separate steps: managers, side buttons, the
 * overlay and the tab scripts. The task manager is filled here from FeatureContent, whose first
 * use reads the content files; the calendar and the wheel are left to their own builders.
 */
#include "game/features/FeatureMenuBuilder.h"

#include "game/features/daily_reward/DailyRewardBuilder.h"
#include "game/features/day_clock/ServerTimeFetcher.h"
#include "game/features/spin_wheel/SpinWheelBuilder.h"
#include "game/features/store/StorePanelOpenScript.h"
#include "game/features/tasks/TaskMainButtonScript.h"
#include "game/features/vote/VoteCharacterBuilder.h"
#include "game/features/vote/VoteMainButtonScript.h"
#include "game/shell/MainMenuButtonScript.h"
#include "game/features/tasks/TaskManagerScript.h"
#include "game/features/content/FeatureContent.h"

namespace game::features {

void BuildFeatureManagers(engine::Node& root) {
    // Before the features: the daily reset is done when they first read their counters.
    root.CreateChild("DayClock")->AddComponent<ServerTimeFetcher>();
    auto* tasks = root.CreateChild("TaskManager")->AddComponent<TaskManagerScript>();
    // After a fault in any content file the list is empty and the multiplier below is the default
    // 2.
    tasks->taskData = FeatureContent::Get().tasks.tasks;
    tasks->RewardMultiplier = FeatureContent::Get().tasks.rewardMultiplier;
    BuildDailyReward(root);
    BuildSpinWheel(root);
}

namespace {
// From the top of the side columns down.
constexpr engine::Vec2 FirstButtonPosition{0, 150};
} // namespace

void BuildFeatureButtons(engine::Node& leftButtons, engine::Node& rightButtons) {
    // Both buttons can use the same position because each has its own column as parent.
    BuildDailyRewardButton(leftButtons, FirstButtonPosition);
    BuildSpinWheelButton(rightButtons, FirstButtonPosition);
}

} // namespace game::features

namespace game::features {

void BuildFeatureOverlays(engine::Node& root) {
    BuildVoteCharacter(root);
}

void WireFeatureTabs(engine::Node& bottomBar) {
    // Tabs are found by name and a missing one is skipped, so renaming a node silently unwires its
    // popup.
    if (engine::Node* tab = bottomBar.Find("TasksTab")) tab->AddComponent<TaskMainButtonScript>();
    if (engine::Node* tab = bottomBar.Find("VoteTab")) tab->AddComponent<VoteMainButtonScript>();
    // The store script is also handed the tab's own MainMenuButtonScript, which therefore has to
    // be on the node before this runs.
    if (engine::Node* tab = bottomBar.Find("StoreTab"))
        tab->AddComponent<StorePanelOpenScript>()->MainMenuButton = tab->GetComponent<MainMenuButtonScript>();
}

} // namespace game::features
