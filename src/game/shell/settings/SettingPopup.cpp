/*
 * Runs the settings popup: two switches that flip saved flags, two link buttons, and the opening
 * and closing scale tweens. The flags live in SoundManagerScript and mean "silenced", the reverse
 * of what the images show, so each handler inverts the value on its way to Show. The effects flag
 * is checked when a sound is played, while the music source has to be started or stopped here as
 * well.
 */
#include "game/shell/settings/SettingPopup.h"

#include "engine/core/Engine.h"
#include "engine/services/Browser.h"
#include "engine/services/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/progression/LevelManagerScript.h"
#include "game/shell/sound/SoundManagerScript.h"

namespace game {

namespace {
void PlayButtonSound() {
    if (SoundManagerScript* sound = SoundManagerScript::Instance) sound->PlaySound(sound->ButtonSound);
}
} // namespace

void SettingPopup::Show(engine::Node* on, engine::Node* off, bool playing) {
    if (on) on->SetActive(playing);
    if (off) off->SetActive(!playing);
}

void SettingPopup::Start() {
    // Show expects "playing" and the saved flag says "silenced", hence the negation; a flag of
    // false shows the "on" image.
    Show(SoundOn, SoundOff, !SoundManagerScript::Sound());
    Show(MusicOn, MusicOff, !SoundManagerScript::Music());
}

void SettingPopup::SettingPanelOpen() {
    // Collapsed to nothing first, so the tween grows the panel from zero on every opening.
    InnerPanel->SetLocalScale({0, 0, 0});
    GetEngine().Tweens().Scale(*InnerPanel, engine::Vec3::One(), OpenTime).SetEase(engine::Ease::OutBack);
}

void SettingPopup::SoundButtonClick() {
    const bool wasSilenced = SoundManagerScript::Sound();
    SoundManagerScript::Sound(!wasSilenced);
    // The old flag doubles as the new playing state: if effects were silenced, they play now.
    Show(SoundOn, SoundOff, wasSilenced);
    // Heard only when effects are on now.
    PlayButtonSound();
}

void SettingPopup::MusicButtonClick() {
    SoundManagerScript* sound = SoundManagerScript::Instance;
    // True means the music was silenced, so this branch turns it back on.
    if (SoundManagerScript::Music()) {
        SoundManagerScript::Music(false);
        Show(MusicOn, MusicOff, true);
        if (sound) sound->MusicPlay();
    } else {
        SoundManagerScript::Music(true);
        Show(MusicOn, MusicOff, false);
        if (sound) sound->MusicStop();
    }
    PlayButtonSound();
}

void SettingPopup::CloseButtonFunction() {
    // The tween ends CloseTime (0.45 s) later, when the popup may already be gone; the weak
    // reference turns the callback into a no-op then.
    engine::Ref<SettingPopup> self(this);
    GetEngine()
        .Tweens()
        .Scale(*InnerPanel, {0, 0, 0}, CloseTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self] {
            if (SettingPopup* popup = self.Get()) {
                popup->Close();
                LevelManagerScript::ClickOnMapButtonStartGamePanelOpen();
            }
        });
    // Runs as the closing animation begins, well before Close is called.
    if (CloseCallBack) CloseCallBack();
    PlayButtonSound();
}

void SettingPopup::OpenLink(const std::string& url) {
    // The browser service refuses anything but http and https, so a bad setting cannot
    // start another program.
    if (url.empty() || !GetEngine().Browser().OpenUrl(url))
        GetEngine().GetLog().Error("The link could not be opened: \"" + url + "\"");
    PlayButtonSound();
}

void SettingPopup::PrivicyFunction() {
    OpenLink(PrivicyLink);
}

void SettingPopup::TermOfUseFunction() {
    OpenLink(TermofUseLink);
}

} // namespace game
