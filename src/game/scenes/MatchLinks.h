#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <vector>

namespace game::scenes {

// Joins the match's calls to their owners in the scenes that hold a match (the match
// popups in the main menu, the judging and results in the gameplay scene): the level's
// advance, the daily tasks' count of levels won, the player's name, analytics and the
// main-menu tutorial (the sound manager answers the match's sounds itself). The match
// sits below those subsystems and includes none of their headers. Held while enabled.
class MatchLinks : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Connection> m_links;
};

} // namespace game::scenes
