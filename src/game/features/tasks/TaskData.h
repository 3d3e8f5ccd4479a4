#pragma once
#include <cstdint>
#include <string>

namespace game {

// One daily task, as the task list in assets/data/tasks.json gives it.
struct TaskData {
    // Shown unchanged on the task's row.
    std::string TaskDescription;
    // The amount before any multiplier.
    int32_t Reward = 0;
    // 0 coins, 1 gems (also the currency icon's index); any other value grants nothing.
    int32_t CurrencyIconIndex = 0;
    // The counter value at which the task is finished (above 0).
    int32_t MaxTaskValue = 1;
    // Which daily counter measures it: 0 levels won, 1 spin-wheel coin rewards, 2 votes;
    // any other value has no counter and reads 0.
    int32_t TaskTypeIndex = 0;
};

} // namespace game
