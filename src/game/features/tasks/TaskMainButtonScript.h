#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

// Opens the daily tasks from the main menu's tasks tab (after the tab has selected itself
// and closed any open popup).
class TaskMainButtonScript : public engine::Component {
public:
    void TaskPanelOpen();

protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

} // namespace game
