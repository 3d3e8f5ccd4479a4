#pragma once
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

namespace game {

class RandomModeSelectScript;

// The start of a single-player match: "Level N", then the mode roulette.
class SingleMatchPopup : public Popup, public ISingleMatchPopup {
public:
    engine::Node* InnerPanel = nullptr;
    RandomModeSelectScript* RandomModeSelect = nullptr;
    engine::Text* LevelText = nullptr;

    static constexpr float ScaleTime = 0.35f;

    // Fills the popup for level index `currentlevel` (from 0), scales the panel in and then
    // starts the roulette.
    void SingleMatchPanelOpen(int currentlevel) override;

protected:
    // Slides the main menu's header and bottom bar away (instead of onOpen).
    void Start() override;
};

} // namespace game
