/*
 * Answers the match's slots by forwarding each call to the static functions or the current
 * instance that owns the answer. Enabling gathers the connections in one vector and disabling
 * empties it, so a new link needs only a push_back to be held and dropped with the rest.
 */
#include "game/scenes/MatchLinks.h"

#include "game/features/tasks/TaskManagerScript.h"
#include "game/match/MatchSlots.h"
#include "game/progression/LevelManagerScript.h"
#include "game/shell/analytics/CustomAnaltyics.h"
#include "game/shell/profile/ProfileScripts.h"
#include "game/tutorials/MainMenuTutorialScript.h"

namespace game::scenes {

void MatchLinks::OnEnable() {
    m_links.push_back(match_slots::LevelComplete.Connect([] { LevelManagerScript::LevelComplete(); }));
    // Read, add one, write back: a count of 4 becomes 5.
    m_links.push_back(match_slots::AddTaskLevelComplete.Connect(
        [] { TaskManagerScript::SetTaskLevelComplete(TaskManagerScript::GetTaskLevelComplete() + 1); }));
    m_links.push_back(match_slots::GetPlayerName.Connect([] { return PlayerNameScript::GetPlayerName(); }));
    // The avatar choice is read at each call, not when connecting, so a later change is picked up.
    m_links.push_back(match_slots::GetPlayerAvatar.Connect(
        [] { return PlayerIconData::Shipped().GetPlayerIcon(AvatorScript::GetPlayerAvatorIcon()); }));
    m_links.push_back(match_slots::LevelCompleteAnaltyics.Connect(
        [](int32_t mode, int32_t level, const std::string& kind) { CustomAnaltyics::LevelCompleteAnaltyics(mode, level, kind); }));
    m_links.push_back(match_slots::GameOverAnaltyics.Connect(
        [](int32_t mode, int32_t level, const std::string& kind) { CustomAnaltyics::GameOverAnaltyics(mode, level, kind); }));
    // With no tutorial instance the check answers true, and the completion call below does
    // nothing.
    m_links.push_back(match_slots::MatchStartTutorialStartCheck.Connect([] {
        MainMenuTutorialScript* tutorial = MainMenuTutorialScript::Instance;
        return tutorial ? tutorial->MatchStartTutorialStartCheck() : true;
    }));
    m_links.push_back(match_slots::MatchStartTutorialStartComplete.Connect([] {
        if (MainMenuTutorialScript* tutorial = MainMenuTutorialScript::Instance) tutorial->MatchStartTutorialStartComplete();
    }));
}

void MatchLinks::OnDisable() {
    m_links.clear();
}

} // namespace game::scenes
