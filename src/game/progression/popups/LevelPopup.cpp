/*
 * Builds the level list in one pass and scrolls it. LevelPanelDataShow resets the icon and
 * background data, starts the fade-in, makes one row per level through the LevelButton function,
 * then sizes the content and sets the scroll position. Parts that were not wired are skipped, so
 * LevelButton and LevelButtonSpawnParent have to be set before the call for rows to appear.
 */
#include "game/progression/popups/LevelPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/progression/LevelManagerScript.h"
#include "game/progression/popups/LevelButtonScript.h"
#include "game/ui/SoundSlots.h"

#include <algorithm>

namespace game {

void LevelPopup::LevelPanelDataShow(int currentlevel, int totallevels) {
    if (CharacterIconData) CharacterIconData->ResetData();
    if (LevelBgData) LevelBgData->ResetData();
    if (InnerCanvasGroup) {
        // Cleared first so that the fade to 1 starts from nothing.
        InnerCanvasGroup->alpha = 0;
        GetEngine().Tweens().Fade(*InnerCanvasGroup, 1.f, FadeTime);
    }
    if (LevelButton && LevelButtonSpawnParent) {
        for (int i = 0; i < totallevels; ++i) {
            LevelButtonScript* button = LevelButton(*LevelButtonSpawnParent);
            if (!button) continue;
            // A path of its own, for scripts and testers: "LevelButton<index>".
            button->GetNode()->SetName("LevelButton" + std::to_string(i));
            // The list shows the last level first and level 1 last.
            button->GetNode()->SetSiblingIndex(0);
            std::string name = LevelManagerScript::GetCityName();
            std::string icon = CharacterIconData ? CharacterIconData->GetCharacterIcon() : std::string{};
            // With currentlevel 2 of 5, rows 0 and 1 are completed, row 2 is current and rows 3
            // and 4 are locked.
            button->SetData(i, std::move(name), std::move(icon), i == currentlevel, i > currentlevel);
        }
    }
    SetupScrollView(totallevels);
    ScrollToLevel(currentlevel, totallevels);
}

void LevelPopup::SetupScrollView(int32_t totallevel) {
    if (!scrollRect || !scrollRect->content) return;
    engine::Node& content = *scrollRect->content;
    content.size = {LevelWidth * float(totallevel), content.size.y};
}

float LevelPopup::ScrollPositionFor(int32_t level, int32_t totallevel) {
    // One level (or none) has nowhere to scroll; dividing by zero would give no position.
    if (totallevel <= 1) return 0;
    // Level 3 of 5 gives 2 / 4 = 0.5; level 0 gives -1 / 4, which the clamp raises to 0.
    const float position = float(level - 1) / float(totallevel - 1);
    return std::clamp(position, 0.f, 1.f);
}

void LevelPopup::ScrollToLevel(int32_t level, int32_t totallevel) {
    if (!scrollRect) return;
    scrollRect->normalizedPosition.y = ScrollPositionFor(level, totallevel);
}

void LevelPopup::CloseButtonFunction() {
    Close();
    if (CloseCallBack) CloseCallBack();
    slots::PlayButtonSound();
}

} // namespace game
