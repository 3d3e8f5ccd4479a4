#pragma once
#include "engine/core/Node.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <string>

namespace game {

// The settings popup: the effects and music switches and the two links. Opened through
// PopupControllerScript::SettingPanelOpen, which calls SettingPanelOpen when it arrives.
class SettingPopup : public Popup, public ISettingPopup {
public:
    engine::Node* InnerPanel = nullptr;
    std::string PrivicyLink, TermofUseLink;
    // The switches' state images: "on" shown while that sound plays.
    engine::Node* SoundOn = nullptr;
    engine::Node* SoundOff = nullptr;
    engine::Node* MusicOn = nullptr;
    engine::Node* MusicOff = nullptr;

    static constexpr float OpenTime = 0.35f;
    static constexpr float CloseTime = 0.45f;

    void SettingPanelOpen() override;
    void SoundButtonClick();
    void MusicButtonClick();
    void CloseButtonFunction();
    void PrivicyFunction();
    void TermOfUseFunction();

protected:
    // Shows the switches as saved (in place of the base popup's first-frame step).
    void Start() override;

private:
    static void Show(engine::Node* on, engine::Node* off, bool playing);
    void OpenLink(const std::string& url);
};

} // namespace game
