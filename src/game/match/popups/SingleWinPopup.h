#pragma once
#include "game/match/popups/ResultPopup.h"
#include "game/ui/PopupInterfaces.h"

namespace game {

// The results of a single-player match: the player's score against the required one.
class SingleWinPopup : public ResultPopup, public ISingleWinPopup {
public:
    engine::Text* RequiredText = nullptr;

    static constexpr const char* RequiredSuffix = " score required to complete this level.";

    // Fills and starts the popup for the outcome (true: victory).
    void SinglePlayerPanelDataSet(bool WinStatus) override;
};

} // namespace game
