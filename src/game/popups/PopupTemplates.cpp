/*
 * Gathers the popup registrations of the game's areas into one call. The resources object is given
 * the alert popup's builder directly, while the other areas add their own through the engine.
 */
#include "game/popups/PopupTemplates.h"

#include "game/economy/RewardShowPopupTemplate.h"
#include "game/features/FeaturePopupTemplates.h"
#include "game/match/popups/MatchPopupTemplates.h"
#include "game/popups/AlertPopupTemplate.h"
#include "game/progression/popups/ProgressionPopupTemplates.h"
#include "game/shell/settings/SettingPopupTemplate.h"
#include "game/ui/PopupPaths.h"
#include "game/wardrobe/popups/WardrobePopupTemplates.h"

namespace game::popups {

void RegisterPopupTemplates(engine::Engine& engine) {
    auto& resources = engine.GetResources();
    // Passes the builder function itself, not a built popup, under the path that names it.
    resources.Register(popup_paths::AlertPopup, BuildAlertPopup);
    // Built beside the reward presentation it belongs to.
    RegisterRewardShowPopup(engine);
    RegisterWardrobePopups(engine);
    RegisterProgressionPopups(engine);
    RegisterMatchPopups(engine);
    RegisterShellPopups(engine);
    features::RegisterFeaturePopups(engine);
}

} // namespace game::popups
