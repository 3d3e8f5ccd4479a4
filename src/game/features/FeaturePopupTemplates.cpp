/*
 * Binds each popup path to the function that builds that popup. The builders are passed as
 * functions and not called here, so a new popup needs a path, a builder and a line in this list.
 */
#include "game/features/FeaturePopupTemplates.h"

#include "game/features/daily_reward/DailyRewardPopupTemplate.h"
#include "game/features/spin_wheel/SpinWheelPopupTemplate.h"
#include "game/features/store/StorePopupTemplate.h"
#include "game/features/tasks/TaskPopupTemplate.h"
#include "game/features/vote/VotePopupTemplate.h"
#include "game/ui/PopupPaths.h"

namespace game::features {

void RegisterFeaturePopups(engine::Engine& engine) {
    auto& resources = engine.GetResources();
    resources.Register(popup_paths::DailyRewardPopup, BuildDailyRewardPopup);
    resources.Register(popup_paths::SpinWheelPopup, BuildSpinWheelPopup);
    resources.Register(popup_paths::TaskPopup, BuildTaskPopup);
    resources.Register(popup_paths::StorePopup, BuildStorePopup);
    resources.Register(popup_paths::VotePopup, BuildVotePopup);
}

} // namespace game::features
