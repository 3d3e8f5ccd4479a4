#pragma once
#include "engine/ui/Image.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <vector>

namespace game {

class TaskButtonScript;

// The daily tasks popup: one row per task shown, each filled by the task manager with the
// next task that is neither done nor already on screen. Opened from the main menu's tasks
// tab; a tab closes it.
class TaskPopup : public Popup, public ITaskPopup {
public:
    std::vector<TaskButtonScript*> TaskButton;
    engine::Image* BgPanel = nullptr;
    engine::Node* InnerPanel = nullptr;
    engine::Node* Title = nullptr;

    static constexpr float AnimateTime = 0.35f;

    void PanelOpen() override;

protected:
    // Fills the rows in order.
    void Start() override;
};

} // namespace game
