/*
 * Shows the level number, grows the panel from zero scale and starts the mode roulette when that
 * tween completes.
 */
#include "game/match/popups/SingleMatchPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/economy/CurrencyPanelScript.h"
#include "game/match/popups/RandomModeSelectScript.h"
#include "game/shell/MainMenuControllerScript.h"

namespace game {

void SingleMatchPopup::Start() {
    CurrencyPanelScript::HeaderMoveUp();
    MainMenuControllerScript::BottomMove();
}

void SingleMatchPopup::SingleMatchPanelOpen(int currentlevel) {
    // The index counts from 0, so index 0 shows "Level 1".
    LevelText->text = "Level " + std::to_string(currentlevel + 1);
    InnerPanel->SetLocalScale({0, 0, 0});
    // The callback runs after this method returns, so it keeps a Ref and skips the roulette if Get
    // yields null.
    engine::Ref<RandomModeSelectScript> roulette(RandomModeSelect);
    GetEngine()
        .Tweens()
        .Scale(*InnerPanel, engine::Vec3::One(), ScaleTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([roulette] {
            if (RandomModeSelectScript* r = roulette.Get()) r->RandomModeSelect();
        });
}

} // namespace game
