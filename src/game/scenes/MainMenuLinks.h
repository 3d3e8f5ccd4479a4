#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game::scenes {

// Joins level progression's calls to the shell's answers in the main menu (progression
// is below the shell and includes none of its headers): a chosen level selects the map
// tab, and a match start reaches the analytics. Held while enabled.
class MainMenuLinks : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection m_mapButtonClick, m_gameStartAnalytics;
};

} // namespace game::scenes
