/*
 * Forwards two progression slots to static calls in the shell. Both connections are kept as
 * members so that disabling can release them.
 */
#include "game/scenes/MainMenuLinks.h"

#include "game/progression/ProgressionServiceSlots.h"
#include "game/progression/ProgressionSlots.h"
#include "game/shell/MainMenuControllerScript.h"
#include "game/shell/analytics/CustomAnaltyics.h"

namespace game::scenes {

void MainMenuLinks::OnEnable() {
    // Slot to slot: the call is answered by the connection MainMenuControllerScript makes in its
    // own OnEnable.
    m_mapButtonClick = progression_slots::MapButtonClick.Connect([] { MainMenuControllerScript::MapButtonClick(); });
    m_gameStartAnalytics = slots::GameStartAnaltyics.Connect(
        [](int mode, int level, std::string kind) { CustomAnaltyics::GameStartAnaltyics(mode, level, kind); });
}

void MainMenuLinks::OnDisable() {
    m_mapButtonClick.Release();
    m_gameStartAnalytics.Release();
}

} // namespace game::scenes
