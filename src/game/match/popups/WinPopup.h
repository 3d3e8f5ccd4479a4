#pragma once
#include "game/match/popups/ResultPopup.h"
#include "game/ui/PopupInterfaces.h"

namespace game {

// The results of a versus match: both names and scores, the winner's crown.
class WinPopup : public ResultPopup, public IWinPopup {
public:
    engine::Text* OtherPlayerNameText = nullptr;
    engine::Image* OtherPlayerIcon = nullptr;
    engine::Text* OtherPlayerScoreText = nullptr;
    engine::Node* OtherPlayerCrown = nullptr;
    engine::Node* OtherPlayerScoreBg = nullptr;

    // Fills and starts the popup for the outcome (true: victory).
    void MultiplayerPanelDataSet(bool WinStatus) override;

protected:
    void PlayerCrownAndScoreBg(bool status) override;
};

} // namespace game
