#pragma once
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/profile/PlayerIconData.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class RandomModeSelectScript;

// The start of a versus match: the opponent search flicks through 35 player pictures, a
// made-up rival name (never the player's own) is drawn into OtherPlayerName, and the
// reveal animation "MatchPopupAnimation" shows the name plates and starts the roulette.
class MatchPopup : public Popup, public IMatchPopup {
public:
    engine::CanvasGroup* InnerCanvasGroup = nullptr;
    // The pictures the search flicks through.
    PlayerIconData playerIconData;
    engine::Text* LevelText = nullptr;
    engine::Image* PlayerImage = nullptr;
    engine::Node* PlayerNameObject = nullptr;
    engine::Node* OtherPlayerNameObject = nullptr;
    engine::Text* PlayerNameText = nullptr;
    engine::Text* OtherPlayerNameText = nullptr;
    engine::Image* OtherPlayerImage = nullptr;
    engine::Animator* Anim = nullptr;
    RandomModeSelectScript* RandomModeSelect = nullptr;
    int32_t RandomlyCounter = 0;

    static constexpr int32_t SearchSteps = 35;
    static constexpr float SearchStepTime = 0.1f;
    static constexpr float RevealDelay = 1.f;
    static constexpr float FadeTime = 0.35f;
    static constexpr const char* RevealState = "MatchPopupAnimation";

    // Fills the popup for level index `currentlevel` (from 0), fades it in and then starts
    // the opponent search.
    void MatchPopupPanelOpen(int currentlevel) override;
    void RandomlySelectOtherPlayer();

protected:
    // Hides the name plates, shows the player's name, slides the main menu's header and
    // bottom bar away (instead of onOpen).
    void Start() override;

private:
    engine::Routine SearchRoutine();
};

} // namespace game
