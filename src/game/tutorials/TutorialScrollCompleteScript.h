#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>

namespace engine {
class ScrollView;
}

namespace game {

// Reports the player's drags of one scroll view: `OnPlayerScroll` runs each time a drag
// of the view begins (a press that moved past the drag threshold), whether or not the
// content has room to move. Scrolling done by code (a refilled strip jumping back) does
// not count. The tutorial's scroll steps are completed this way.
class TutorialScrollCompleteScript : public engine::Component {
public:
    engine::Ref<engine::ScrollView> ScrollView;
    std::function<void()> OnPlayerScroll;

protected:
    void Update() override;
    void OnDisable() override { m_wasDragging = false; }

private:
    bool m_wasDragging = false;
};

} // namespace game
