/*
 * Keeps the daily counters and done flags in the save store and deals tasks out to the popup's
 * rows. A row arrives through the TaskDataSet slot and gets the first task that is neither done
 * nor listed in ShowTaskIndexStore, along with three callbacks that lead back here. A claim or a
 * skip sets the done flag, takes the index off the list and, after the row has shrunk, fills that
 * row again. ShowTaskIndexRemove has to run before a new set of rows is filled, or the indexes
 * listed for the old rows stay excluded.
 */
#include "game/features/tasks/TaskManagerScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/features/RewardGrant.h"
#include "game/features/tasks/TaskButtonScript.h"
#include "game/persistence/SaveTransaction.h"

#include <algorithm>
#include <string>

namespace game {

// --- counters and flags ---

int32_t TaskManagerScript::GetTaskLevelComplete() {
    return gameDataSave.GetGameDataSaveInt(TaskLevelCompleteSaveString);
}
void TaskManagerScript::SetTaskLevelComplete(int32_t level) {
    gameDataSave.SetGameDataSaveInt(TaskLevelCompleteSaveString, level);
}
int32_t TaskManagerScript::GetTaskSpinWheel() {
    return gameDataSave.GetGameDataSaveInt(TaskSpinWheelSaveString);
}
void TaskManagerScript::SetTaskSpinWheel(int32_t spinwheelcount) {
    gameDataSave.SetGameDataSaveInt(TaskSpinWheelSaveString, spinwheelcount);
}
int32_t TaskManagerScript::GetTaskVote() {
    return gameDataSave.GetGameDataSaveInt(TaskVoteSaveString);
}
void TaskManagerScript::SetTaskVote(int32_t votecouter) {
    gameDataSave.SetGameDataSaveInt(TaskVoteSaveString, votecouter);
}

// The key is the prefix plus the list position, so task 3 is saved under
// "TaskCompleteSaveString3". The flag belongs to the position, not to the task's content:
// reordering taskData moves today's flags to other tasks.
void TaskManagerScript::SetTaskCompleteCheck(int32_t taskindex, bool status) {
    gameDataSave.SetGameDataSaveBool(TaskCompleteSaveString + std::to_string(taskindex), status);
}

bool TaskManagerScript::GetTaskCompleteCheck(int32_t taskindex) {
    return gameDataSave.GetGameDataSaveBool(TaskCompleteSaveString + std::to_string(taskindex));
}

void TaskManagerScript::ResetCompleteData() {
    // One reset: a half-cleared day would leave done flags with fresh counters.
    SaveTransaction transaction;
    for (int32_t i = 0; i < MaxTasks; ++i)
        SetTaskCompleteCheck(i, false);
    SetTaskLevelComplete(0);
    SetTaskSpinWheel(0);
    SetTaskVote(0);
}

// --- the task list and the popup's rows ---

void TaskManagerScript::OnEnable() {
    m_taskDataSet = TaskDataSet.Connect([this](TaskButtonScript* row) { TaskDataSetFunction(row); });
    m_showTaskIndexRemove = ShowTaskIndexRemove.Connect([this] { AllTaskIndexRemove(); });
}

// Both lambdas hold a plain `this`, so the connections must not stay in the slots once the
// component is disabled.
void TaskManagerScript::OnDisable() {
    m_taskDataSet.Release();
    m_showTaskIndexRemove.Release();
}

int32_t TaskManagerScript::GetTaskTypeValue(int32_t tasktypeindex) {
    switch (tasktypeindex) {
    case 0: return GetTaskLevelComplete();
    case 1: return GetTaskSpinWheel();
    case 2: return GetTaskVote();
    default: return 0;
    }
}

void TaskManagerScript::AllTaskIndexRemove() {
    ShowTaskIndexStore.clear();
}

// Scans in list order and stops at the first match, so a lower index has priority. With task 0
// done and task 1 on another row, this row gets task 2.
void TaskManagerScript::TaskDataSetFunction(TaskButtonScript* taskbutton) {
    if (!taskbutton) return;
    for (int32_t i = 0; i < int32_t(taskData.size()); ++i) {
        if (GetTaskCompleteCheck(i)) continue;
        if (std::find(ShowTaskIndexStore.begin(), ShowTaskIndexStore.end(), i) != ShowTaskIndexStore.end())
            continue;
        const TaskData& t = taskData[size_t(i)];
        // The row keeps these callbacks and may call them later, so they hold a Ref and test it:
        // once the manager is gone, a tap does nothing.
        engine::Ref<TaskManagerScript> self(this);
        // Wraps a member function as a callable that takes the row, so the three handlers share
        // one lifetime check.
        auto bind = [self](void (TaskManagerScript::*op)(TaskButtonScript*)) {
            return [self, op](TaskButtonScript* row) {
                if (TaskManagerScript* manager = self.Get()) (manager->*op)(row);
            };
        };
        taskbutton->DataSet(i, CurrencyManagerScript::GetCurrencyIcon(t.CurrencyIconIndex),
                            GetTaskTypeValue(t.TaskTypeIndex), t.MaxTaskValue, t.Reward, t.TaskDescription,
                            RewardMultiplier, bind(&TaskManagerScript::TaskRewardClaim),
                            bind(&TaskManagerScript::WatchAdTaskRewardClaim),
                            bind(&TaskManagerScript::WatchAdTaskSkip));
        // Listed at once, so the next row filled skips this task even though it is not done yet.
        ShowTaskIndexStore.push_back(i);
        return;
    }
    // Reached when the list is empty or each task is done or already shown.
    taskbutton->HideRow();
}

// An index outside the list pays nothing. The amount is a plain product: a Reward of 50 with
// multiplier 2 grants 100, and the result has to fit in an int32_t.
void TaskManagerScript::RewardAdd(int32_t taskindex, int32_t multiplier) {
    if (taskindex < 0 || size_t(taskindex) >= taskData.size()) return;
    const TaskData& t = taskData[size_t(taskindex)];
    const int32_t amount = multiplier * t.Reward;
    if (t.CurrencyIconIndex == 1) features::GrantGems(amount);
    else if (t.CurrencyIconIndex == 0) features::GrantCoins(amount);
}

// A row stays on screen while it shrinks away, so a second tap (or a late advertisement
// reward) could reach the same task again: a task already done pays nothing.
void TaskManagerScript::TaskRewardClaim(TaskButtonScript* taskbutton) {
    if (!taskbutton || GetTaskCompleteCheck(taskbutton->TaskIndex)) return;
    SaveTransaction transaction; // the reward and its done flag together
    RewardAdd(taskbutton->TaskIndex, 1);
    // Sets the done flag before it returns, so the flag falls inside the transaction; just the
    // refill of the row waits for the animation.
    NextTaskDataSet(taskbutton);
}

void TaskManagerScript::WatchAdTaskRewardClaim(TaskButtonScript* taskbutton) {
    if (!taskbutton || GetTaskCompleteCheck(taskbutton->TaskIndex)) return;
    SaveTransaction transaction;
    RewardAdd(taskbutton->TaskIndex, RewardMultiplier);
    NextTaskDataSet(taskbutton);
}

// Finishes the task without a reward. A single flag is written, so there is nothing to group in a
// transaction.
void TaskManagerScript::WatchAdTaskSkip(TaskButtonScript* taskbutton) {
    if (!taskbutton || GetTaskCompleteCheck(taskbutton->TaskIndex)) return;
    NextTaskDataSet(taskbutton);
}

// Expects a row that is not null, which the three handlers check first. The done flag is set
// before the animation starts, and that is what makes their check stop a second tap while the row
// shrinks.
void TaskManagerScript::NextTaskDataSet(TaskButtonScript* taskbutton) {
    const int32_t index = taskbutton->TaskIndex;
    SetTaskCompleteCheck(index, true);
    // From here the done flag alone keeps the task from being dealt out again.
    std::erase(ShowTaskIndexStore, index);
    // The tween ends AnimateTime later, when the popup or the manager may already be gone, so the
    // completion holds Refs and refills the row just when both still exist.
    engine::Ref<TaskManagerScript> self(this);
    engine::Ref<TaskButtonScript> row(taskbutton);
    GetEngine()
        .Tweens()
        .Scale(taskbutton->node(), engine::Vec3{0, 0, 0}, TaskButtonScript::AnimateTime)
        .OnComplete([self, row] {
            TaskManagerScript* manager = self.Get();
            if (manager && row) manager->TaskDataSetFunction(row.Get());
        });
}

} // namespace game
