/*
 * Shows the chosen level and turns a press of either start button into a match. SetData stores the
 * level in StaticVariableScript::CurrentLevel and keeps the two callbacks; both start buttons then
 * meet in StartMatch, which reads that shared level back, copies its values into the match state
 * and runs the callback for the chosen kind. SetData must therefore run before a button is
 * pressed.
 */
#include "game/progression/popups/StartPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/progression/LevelManagerScript.h"
#include "game/progression/ProgressionSlots.h"
#include "game/ui/SoundSlots.h"

namespace game {

void StartPopup::SetData(int currentlevel, std::string cityname, std::function<void()> levelstartcallback,
                         std::function<void()> multiplayercallback) {
    if (LevelText) LevelText->text = std::to_string(int64_t(currentlevel) + 1);
    StaticVariableScript::CurrentLevel = currentlevel;
    if (CityNameText) CityNameText->text = std::move(cityname);
    LevelStartCallBack = std::move(levelstartcallback);
    MultiPlayerCallBack = std::move(multiplayercallback);
    // Without a panel there is no grow-in, so StartPopupShown is not raised either; the texts,
    // level and callbacks are already set.
    if (!InnerPanel) return;
    InnerPanel->SetLocalScale({0, 0, 0});
    GetEngine()
        .Tweens()
        .Scale(*InnerPanel, engine::Vec3::One(), PanelScaleTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([] { progression_slots::StartPopupShown(); });
}

void StartPopup::StartMatch(bool singlePlayer, const std::function<void()>& action) {
    const int32_t level = StaticVariableScript::CurrentLevel;
    LevelManagerScript* manager = LevelManagerScript::Instance;
    const LevelDataContainer* data = manager ? manager->levelDataContainer : nullptr;
    if (!data || level < 0 || size_t(level) >= data->levelData.size()) {
        // The loader keeps one level per marker, so only broken content gets here: start
        // nothing rather than a match with another level's values.
        GetEngine().GetLog().Error("level " + std::to_string(level) + " has no level data: no match starts");
        return;
    }
    // Written only after the level check, so a refused start leaves the match state as it was.
    StaticVariableScript::SinglePlayerCheck = singlePlayer;
    const LevelData& values = data->levelData[size_t(level)];
    StaticVariableScript::PlayDataSet(values.ScoreRequired, values.WinReward, values.LoseReward);
    slots::PlayButtonSound();
    // The match state has to be complete by now, since the callback hands over to level
    // progression.
    if (action) action();
    progression_slots::StartPopupMatchChosen();
}

void StartPopup::LevelStartFunction() {
    StartMatch(true, LevelStartCallBack);
}

void StartPopup::MultiplayerFunction() {
    StartMatch(false, MultiPlayerCallBack);
}

void StartPopup::CloseButtonFunction() {
    Close();
    if (CloseCallBack) CloseCallBack();
    slots::PlayButtonSound();
}

} // namespace game
