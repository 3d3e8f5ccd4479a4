/*
 * Animates the popup open and gets its rows filled. PanelOpen resets backdrop, panel and title to
 * their hidden state before starting the tweens, and Start hands each row to the task manager's
 * slot.
 */
#include "game/features/tasks/TaskPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/features/tasks/TaskManagerScript.h"

namespace game {

void TaskPopup::PanelOpen() {
    auto& tweens = GetEngine().Tweens();
    if (BgPanel) {
        BgPanel->color.a = 0;
        tweens.Fade(*BgPanel, 1.f, AnimateTime);
    }
    for (engine::Node* part : {InnerPanel, Title}) {
        if (!part) continue;
        part->SetLocalScale({0, 0, 0});
        tweens.Scale(*part, engine::Vec3::One(), AnimateTime).SetEase(engine::Ease::OutBack);
    }
}

void TaskPopup::Start() {
    // The manager deals tasks in priority order, so the first row in the list gets the most
    // important open task.
    for (TaskButtonScript* row : TaskButton)
        TaskManagerScript::TaskDataSet(row);
}

} // namespace game
