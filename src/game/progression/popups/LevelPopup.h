#pragma once
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/LevelData.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <cstdint>
#include <functional>

namespace game {

class LevelButtonScript;

// The level list ("Popups/LevelPopup", layer 3): every level as a button, the last level
// at the top and level 1 at the bottom, scrolled to the current level. Made fresh each
// time it opens.
class LevelPopup : public Popup, public ILevelPopup {
public:
    // Makes one level's button under the given parent (the popup's button template).
    std::function<LevelButtonScript*(engine::Node& parent)> LevelButton;
    engine::Node* LevelButtonSpawnParent = nullptr;
    CharacterData* CharacterIconData = nullptr;
    game::LevelBgData* LevelBgData = nullptr;
    engine::Node* InnerPanel = nullptr;
    engine::CanvasGroup* InnerCanvasGroup = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    // One level's slot in the scroll content.
    float LevelWidth = 100;

    static constexpr float FadeTime = 0.35f;

    // Builds the list for the saved level `currentlevel` of `totallevels`.
    void LevelPanelDataShow(int currentlevel, int totallevels) override;
    // The content's width: LevelWidth per level, its height kept (the layout stacks the
    // buttons and sizes the height).
    void SetupScrollView(int32_t totallevel);
    // Vertical position (0 bottom, 1 top) (level - 1) / (total - 1), clamped to 0..1.
    void ScrollToLevel(int32_t level, int32_t totallevel);
    // The position ScrollToLevel sets.
    static float ScrollPositionFor(int32_t level, int32_t totallevel);
    // Closes the list (the background fades out with the close callback).
    void CloseButtonFunction();
};

} // namespace game
