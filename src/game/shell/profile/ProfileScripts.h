#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/persistence/GameDataSave.h"
#include "game/shell/profile/PlayerIconData.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The saved display name; a fresh install gets "PLAYER_" and a number from 1000 to 9998
// on the first main-menu frame.
class PlayerNameScript : public engine::Component {
public:
    static inline GameDataSave gameDataSave;
    static constexpr const char* PlayerNameSaveString = "PlayerNameSaveString";
    static std::string GetPlayerName() { return gameDataSave.GetGameDataSaveString(PlayerNameSaveString); }
    static void SetPlayerName(const std::string& playername) {
        gameDataSave.SetGameDataSaveString(PlayerNameSaveString, playername);
    }

protected:
    void Start() override;
};

// One button of the avatar grid.
class AvatorButton : public engine::Component {
public:
    int ID = 0;
    engine::Image* Icon = nullptr;
    engine::Node* SelectedImage = nullptr;
    std::function<void(int)> SelectImageCallBack;
    void ButtonClick() {
        if (SelectImageCallBack) SelectImageCallBack(ID);
    }

protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

// Any image that shows the player's avatar: it follows every choice at once.
class MainAvatorSetScript : public engine::Component {
public:
    engine::Image* AvatorImage = nullptr;
    const PlayerIconData* PlayerIcon = &PlayerIconData::Shipped();
    void SetNewAvator(int avatorid);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Connection m_answer;
};

// The main menu's profile: the avatar grid and the name panel (at most one open).
class AvatorScript : public engine::Component {
public:
    static inline engine::StaticInstance<AvatorScript> Instance{"the profile card of MainMenu (BuildProfileArea)"};
    using setavator = void(int avatorid);
    static inline engine::StaticSlot<setavator> SetAvator;
    static inline GameDataSave gameDataSave;
    static constexpr const char* PlayerAvatorIconSaveString = "PlayerAvatorIconSaveString";

    engine::Node* PlayerDataObject = nullptr;
    engine::Node* NameSetObject = nullptr;
    engine::Button* SaveButton = nullptr;
    engine::InputField* inputfield = nullptr;
    engine::Text* PanelNameText = nullptr;
    engine::Image* PanelAvatorImage = nullptr;
    // Makes one avatar button under `parent`.
    std::function<engine::Node*(engine::Node& parent)> avatorButton;
    engine::Node* AvatorParent = nullptr;
    const PlayerIconData* PlayerIcon = &PlayerIconData::Shipped();
    int SelectImage = 3;
    int PreviousImage = 0;
    std::vector<AvatorButton*> tempAvtarButton;

    static constexpr float PanelTime = 0.35f;

    static int GetPlayerAvatorIcon() { return gameDataSave.GetGameDataSaveInt(PlayerAvatorIconSaveString); }
    static void SetPlayerAvatorIcon(int avatoriconindex) {
        gameDataSave.SetGameDataSaveInt(PlayerAvatorIconSaveString, avatoriconindex);
    }

    void PlayerDataObjectAppear();
    void PlayerDataObjectDisappear();
    void PlayerNameObjectAppear();
    void PlayerNameObjectDisappear();
    void InputFieldFunction();
    void PlayerNameSave();
    void SelectImageFunction(int ID);

    // Keeps a listener wired by the builder (a button's click) for as long as the profile lives.
    void KeepListener(engine::Connection connection) { m_listeners.push_back(std::move(connection)); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Connection> m_listeners;
    void Appear(engine::Node* panel);
    void Disappear(engine::Node* panel);
};

} // namespace game
