#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/features/tasks/TaskData.h"
#include "game/persistence/GameDataSave.h"

#include <cstdint>
#include <vector>

namespace game {

class TaskButtonScript;

// The daily tasks: their counters and done flags (static, in the save store, raised by the
// events whether or not the task popup is ever opened, cleared by the day clock on a new
// date), and, as a component of the main menu, the task list and which task each row of
// the open popup shows.
class TaskManagerScript : public engine::Component {
public:
    // --- signal slots (static) ---
    // Fills one row of the task popup with the next eligible task; answered while enabled.
    using taskdataset = engine::Signal<void(TaskButtonScript* taskbutton)>;
    // Empties the list of shown tasks; the popup controller calls it before opening the popup.
    using showtaskindexremove = engine::Signal<void()>;
    static inline engine::StaticSlot<taskdataset> TaskDataSet;
    static inline engine::StaticSlot<showtaskindexremove> ShowTaskIndexRemove;

    // --- saved counters and flags ---
    static inline GameDataSave gameDataSave;
    static constexpr const char* TaskCompleteSaveString = "TaskCompleteSaveString";
    static constexpr const char* TaskLevelCompleteSaveString = "TaskLevelCompleteSaveString";
    static constexpr const char* TaskSpinWheelSaveString = "TaskSpinWheelSaveString";
    static constexpr const char* TaskVoteSaveString = "TaskVoteSaveString";
    // The daily reset clears this many done flags, so the list holds at most this many tasks.
    static constexpr int MaxTasks = 10;

    // Levels won today (task type 0); the result popups raise it on a win.
    static int32_t GetTaskLevelComplete();
    static void SetTaskLevelComplete(int32_t level);
    // Spin-wheel coin rewards collected today (task type 1).
    static int32_t GetTaskSpinWheel();
    static void SetTaskSpinWheel(int32_t spinwheelcount);
    // Votes cast today (task type 2).
    static int32_t GetTaskVote();
    static void SetTaskVote(int32_t votecouter);
    // A task's done flag: claimed or skipped today.
    static void SetTaskCompleteCheck(int32_t taskindex, bool status);
    // The daily reset: done flags 0..9 false, then the three counters 0.
    static void ResetCompleteData();
    bool GetTaskCompleteCheck(int32_t taskindex);

    // --- scene values ---
    // The task list in priority order; the index is the task index.
    std::vector<TaskData> taskData;
    // Multiplier of the advertisement claim, shown on every row.
    int32_t RewardMultiplier = 2;

    // --- state ---
    // Task indexes shown in the open popup.
    std::vector<int32_t> ShowTaskIndexStore;

    // Fills `taskbutton` with the first task not done and not shown, or hides it.
    void TaskDataSetFunction(TaskButtonScript* taskbutton);
    // The progress of a task type: its counter, 0 for a type without one.
    int32_t GetTaskTypeValue(int32_t tasktypeindex);
    void AllTaskIndexRemove();
    // Grants task `taskindex`'s reward times `multiplier` with its effects.
    void RewardAdd(int32_t taskindex, int32_t multiplier);
    void TaskRewardClaim(TaskButtonScript* taskbutton);
    void WatchAdTaskRewardClaim(TaskButtonScript* taskbutton);
    void WatchAdTaskSkip(TaskButtonScript* taskbutton);
    // Marks the row's task done and, once the row has shrunk away, fills it again.
    void NextTaskDataSet(TaskButtonScript* taskbutton);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection m_taskDataSet, m_showTaskIndexRemove;
};

} // namespace game
