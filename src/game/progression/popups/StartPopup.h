#pragma once
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <functional>
#include <string>

namespace game {

// The level-start popup ("Popups/StartPopup", layer 3, clear background): names the
// level and its city and offers a single-player match against the level's required score
// or a versus match against a rival. Either button copies the level's values into the
// match state and hands over to level progression, which opens the match popup.
class StartPopup : public Popup, public IStartPopup {
public:
    // The level number alone (level + 1).
    engine::Text* LevelText = nullptr;
    engine::Text* CityNameText = nullptr;
    engine::Node* InnerPanel = nullptr;
    std::function<void()> LevelStartCallBack;
    std::function<void()> MultiPlayerCallBack;

    static constexpr float PanelScaleTime = 0.35f;

    // Fills the popup for `level` (sets the match's CurrentLevel) and grows the panel in;
    // the main-menu tutorial is told when it has grown.
    void SetData(int currentlevel, std::string cityname, std::function<void()> levelstartcallback,
                 std::function<void()> multiplayercallback) override;
    void LevelStartFunction();
    void MultiplayerFunction();
    void CloseButtonFunction();

private:
    // Both start buttons: the kind of match, the level's values into the match state, the
    // action. Nothing when the level has no data.
    void StartMatch(bool singlePlayer, const std::function<void()>& action);
};

} // namespace game
