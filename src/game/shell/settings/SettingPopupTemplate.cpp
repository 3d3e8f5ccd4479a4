/*
 * Builds the settings popup's node tree in code and registers the builder under the popup's
 * resource path. The builder reads the link addresses, lays out the panel, its two switch rows and
 * its buttons from the constants below, then gives SettingPopup the nodes it drives and connects
 * the clicks. The popup's own Start later picks which image of each switch is visible.
 */
#include "game/shell/settings/SettingPopupTemplate.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/services/Log.h"
#include "game/shell/settings/LinkSettings.h"
#include "game/shell/settings/SettingPopup.h"
#include "game/ui/PopupPaths.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/Catalogue.h"

namespace game {

namespace {
using engine::Vec2;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

constexpr widgets::PopupPanelLayout Panel{.position = {0, 20},
                                          .size = {860, 1040},
                                          .panelPosition = {0, -30},
                                          .panelSize = {800, 900},
                                          .ribbonPosition = {0, 420},
                                          .ribbonSize = {860, 180},
                                          .titlePosition = {0, 430},
                                          .titleSize = {480, 90},
                                          .titleFontSize = 62};
// Two rows of icon, name and switch; the two link buttons under them.
constexpr float SoundRowY = 200, MusicRowY = 20;
// Row offsets are added to (0, row y), so both rows share one layout: the sound icon lands at
// (-270, 200) and the music icon at (-270, 20).
constexpr Vec2 RowIconOffset{-270, 0}, RowIconSize{110, 110};
constexpr Vec2 RowLabelOffset{-60, 0}, RowLabelSize{280, 80};
// SwitchSize is the size of the drawn images; taps are taken over the larger SwitchHitSize. With
// the rows 180 apart and hit areas 150 high, 30 units stay free between the two switches.
constexpr Vec2 SwitchOffset{220, 0}, SwitchSize{220, 110};
// The switch's tap area is taller than its art (48 dp at the least).
constexpr Vec2 SwitchHitSize{240, 150};
constexpr Vec2 LinkButtonSize{560, 130};
// The positions are 150 apart and the buttons 130 high, which leaves a gap of 20. A taller
// LinkButtonSize needs these moved too.
constexpr float PrivacyY = -170, TermsY = -320;
constexpr Vec2 CloseButtonPosition{320, 330};
constexpr Vec2 CloseButtonSize{144, 144};

// The sizes here repeat SwitchSize and RowIconSize; change them together.
const art::Sprite ToggleOn{"ui/toggle_on", {220, 110}};
const art::Sprite ToggleOff{"ui/toggle_off", {220, 110}};
const art::Sprite SoundIcon{"ui/icon_sound", {110, 110}};
const art::Sprite MusicIcon{"ui/icon_music", {110, 110}};

// What the builder needs from a finished row. The pointers do not own anything: the nodes belong
// to the panel's tree.
struct SwitchRow {
    engine::Button* button;
    engine::Node* on;
    engine::Node* off;
};

// Adds one row at height `y`. `name` prefixes the node names, so "Sound" gives SoundIcon,
// SoundLabel and SoundSwitch. Both state images are created at the same spot and neither is hidden
// here; SettingPopup::Start switches one of them off.
SwitchRow AddSwitchRow(engine::Node& panel, const std::string& name, const art::Sprite& icon,
                       const std::string& label, float y) {
    widgets::AddImage(panel, name + "Icon", icon, Vec2{0, y} + RowIconOffset, RowIconSize);
    widgets::LabelStyle style;
    style.fontSize = 52;
    style.alignment = engine::TextAlign::MiddleLeft;
    // The x offset works out to -60 + (280 / 2 - 60) = 20, so widening RowLabelSize also shifts
    // the label to the right.
    widgets::AddLabel(panel, name + "Label", label, Vec2{0, y} + RowLabelOffset + Vec2{RowLabelSize.x / 2 - 60, 0},
                      RowLabelSize, style);
    // A clear hit area holding the two state images.
    engine::Image* hit = widgets::AddColor(panel, name + "Switch", engine::Color{1, 1, 1, 0},
                                           Vec2{0, y} + SwitchOffset, SwitchHitSize);
    // The button goes on the transparent image's node and the state images are its children, so
    // hiding either image leaves the switch tappable.
    auto* button = hit->GetNode()->AddComponent<engine::Button>();
    engine::Node* on = widgets::AddImage(*hit->GetNode(), "On", ToggleOn, {0, 0}, SwitchSize)->GetNode();
    engine::Node* off = widgets::AddImage(*hit->GetNode(), "Off", ToggleOff, {0, 0}, SwitchSize)->GetNode();
    return {button, on, off};
}
} // namespace

std::unique_ptr<engine::Node> BuildSettingPopup(engine::Engine& engine) {
    auto root = engine::Node::Create("SettingPopup");
    root->size = FullScreen;
    auto* popup = root->AddComponent<SettingPopup>();

    LinkSettings links;
    std::string error;
    // A bad links file is logged but does not stop the popup: the switches still work, and the
    // empty addresses make the link buttons log an error and open nothing.
    if (!LinkSettings::Load(Catalogue::AssetsDir(), links, error)) engine.GetLog().Error(error);
    popup->PrivicyLink = links.PrivacyPolicy;
    popup->TermofUseLink = links.TermsOfUse;

    const widgets::PopupPanel panel = widgets::AddPopupPanel(*root, "InnerPanel", Panel, "Settings");
    engine::Node* inner = panel.node;
    const SwitchRow sound = AddSwitchRow(*inner, "Sound", SoundIcon, "Sound", SoundRowY);
    const SwitchRow music = AddSwitchRow(*inner, "Music", MusicIcon, "Music", MusicRowY);
    engine::Button* privacy = widgets::AddTextButton(*inner, "PrivacyButton", art::ButtonTeal, {0, PrivacyY},
                                                     LinkButtonSize, "Privacy Policy", 48);
    engine::Button* terms = widgets::AddTextButton(*inner, "TermsButton", art::ButtonPurple, {0, TermsY},
                                                   LinkButtonSize, "Terms of Use", 48);
    engine::Button* close =
        widgets::AddIconButton(*inner, "CloseButton", art::CloseButton, CloseButtonPosition, CloseButtonSize);

    // SettingPanelOpen and CloseButtonFunction use InnerPanel without a null check, so it must be
    // set before the popup is opened.
    popup->InnerPanel = inner;
    popup->SoundOn = sound.on;
    popup->SoundOff = sound.off;
    popup->MusicOn = music.on;
    popup->MusicOff = music.off;
    // The lambdas hold a plain pointer to the popup, so their connections are given to that same
    // popup to keep rather than stored elsewhere.
    popup->KeepListener(sound.button->AddListener([popup] { popup->SoundButtonClick(); }));
    popup->KeepListener(music.button->AddListener([popup] { popup->MusicButtonClick(); }));
    popup->KeepListener(privacy->AddListener([popup] { popup->PrivicyFunction(); }));
    popup->KeepListener(terms->AddListener([popup] { popup->TermOfUseFunction(); }));
    popup->KeepListener(close->AddListener([popup] { popup->CloseButtonFunction(); }));
    return root;
}

void RegisterShellPopups(engine::Engine& engine) {
    // Passes the function, not a finished popup, so links.json is read when a popup is built and
    // not at registration.
    engine.GetResources().Register(popup_paths::SettingPopup, BuildSettingPopup);
}

} // namespace game
