#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

// Opens the vote screen from the main menu's vote tab (after the tab has selected itself
// and closed any open popup).
class VoteMainButtonScript : public engine::Component {
public:
    void VotePanelOpen();

protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

} // namespace game
