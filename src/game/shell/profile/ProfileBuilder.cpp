/*
 * Builds the profile card and its two popups on the canvas and wires them to one AvatorScript on
 * the card. The nodes come first, then the script receives pointers to those it drives, and last
 * the buttons and the input field are connected to its methods. The grid's avatar buttons are not
 * made here directly: the script gets a factory and calls it once per avatar in its Start. The
 * card's picture has a script of its own, which follows the chosen avatar through a signal.
 */
#include "game/shell/profile/ProfileBuilder.h"

#include "engine/ui/InputField.h"
#include "game/shell/profile/PlayerName.h"
#include "game/shell/profile/ProfileScripts.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game {

namespace {
using engine::Vec2;

const art::Sprite AvatarRing{"ui/avatar_ring", {200, 200}};
const art::SlicedSprite NameField{"ui/name_field", {600, 120}, {44, 44, 44, 44}};

// The card: the avatar on the left, the name and its edit button beside it.
constexpr Vec2 CardAvatarOffset{-155, 0}, CardAvatarSize{144, 144};
constexpr Vec2 CardNameOffset{74, 28}, CardNameSize{300, 60};
constexpr Vec2 CardEditOffset{60, -34}, CardEditSize{200, 76};
// The hit area spans x from 74 - 150 = -76 to 224, and the avatar button ends at -155 + 72 = -83,
// so the two stay apart by only 7 units.
constexpr Vec2 CardEditHitOffset{74, 0}, CardEditHitSize{300, 150};

// The avatar grid: the chosen one large at the top, four columns of three rows below.
constexpr widgets::PopupPanelLayout GridPanel{.position = {0, 20},
                                              .size = {940, 1320},
                                              .panelPosition = {0, -30},
                                              .panelSize = {900, 1220},
                                              .ribbonPosition = {0, 570},
                                              .ribbonSize = {860, 180},
                                              .titlePosition = {0, 580},
                                              .titleSize = {560, 90},
                                              .titleFontSize = 58};
// The large picture ends at 330 - 120 = 210, above the first row, whose selection ring reaches up
// to 80 + 100 = 180.
constexpr Vec2 ChosenPosition{0, 330}, ChosenSize{240, 240};
// Four columns at a step of 200 stand at x -300, -100, 100 and 300, centred on the panel; changing
// the count or the step means moving GridOrigin too.
constexpr int GridColumns = 4;
constexpr Vec2 GridOrigin{-300, 80};
constexpr float GridStep = 200;
constexpr Vec2 AvatarButtonSize{176, 176};
// The button is 140 high, so it spans -560 to -420, and the third row's ring ends at -320 - 100 =
// -420. A fourth row of avatars would land on it.
constexpr Vec2 NameButtonPosition{0, -560 + 70};

constexpr widgets::PopupPanelLayout NamePanel{.position = {0, 120},
                                              .size = {900, 720},
                                              .panelPosition = {0, -30},
                                              .panelSize = {860, 620},
                                              .ribbonPosition = {0, 270},
                                              .ribbonSize = {860, 180},
                                              .titlePosition = {0, 280},
                                              .titleSize = {560, 90},
                                              .titleFontSize = 58};
constexpr Vec2 FieldPosition{0, 40}, FieldSize{680, 140};
constexpr Vec2 SaveButtonPosition{0, -170}, SaveButtonSize{360, 150};
constexpr Vec2 CloseButtonOffset{360, 160};
constexpr Vec2 CloseButtonSize{144, 144};
} // namespace

AvatorScript* BuildProfileArea(engine::Node& canvas, Vec2 position, Vec2 size) {
    // Created ahead of the card, since a fresh install's generated name has to be saved before
    // AvatorScript::Start copies the name to the card.
    canvas.CreateChild("PlayerName")->AddComponent<PlayerNameScript>();

    engine::Node* card = widgets::AddRect(canvas, "Profile", position, size);
    widgets::AddSliced(*card, "Back", art::Panel, {0, 0}, size, 0.5f);
    engine::Button* avatar = widgets::AddIconButton(*card, "Avatar", art::TabProfile, CardAvatarOffset, CardAvatarSize);
    // Sets the picture from the saved id and then follows AvatorScript::SetAvator, so the profile
    // script needs no pointer to it.
    auto* cardAvatar = avatar->GetNode()->AddComponent<MainAvatorSetScript>();
    cardAvatar->AvatorImage = avatar->GetNode()->GetComponent<engine::Image>();
    widgets::LabelStyle nameStyle;
    nameStyle.fontSize = 34;
    engine::Text* cardName = widgets::AddLabel(*card, "Name", "", CardNameOffset, CardNameSize, nameStyle);
    // The whole right of the card opens the name panel (a 48 dp target); the pill shows it.
    engine::Image* editHit = widgets::AddColor(*card, "EditName", engine::Color::Clear(), CardEditHitOffset,
                                               CardEditHitSize);
    engine::Button* edit = editHit->GetNode()->AddComponent<engine::Button>();
    // The pill is a child of the hit area, so its card offset is made relative: (60, -34) - (74,
    // 0) = (-14, -34).
    engine::Node* pill = widgets::AddSliced(*editHit->GetNode(), "Pill", art::ButtonPurple,
                                            CardEditOffset - CardEditHitOffset, CardEditSize, 0.5f)->GetNode();
    widgets::LabelStyle pillStyle;
    pillStyle.fontSize = 36;
    pillStyle.color = art::colors::White;
    widgets::AddLabel(*pill, "Label", "Edit", {0, 4}, CardEditSize, pillStyle);

    // The avatar grid.
    engine::Node* grid = widgets::AddPopupPanel(canvas, "PlayerDataObject", GridPanel, "Your look").node;
    engine::Image* chosen = widgets::AddImage(*grid, "Chosen", art::TabProfile, ChosenPosition, ChosenSize);
    // Must hold nothing but avatar buttons, because the factory below takes the child count as the
    // next index, starting from 0.
    engine::Node* buttons = widgets::AddRect(*grid, "Avatars", {0, 0}, {GridStep * GridColumns, GridStep * 3});
    engine::Button* gridName =
        widgets::AddTextButton(*grid, "NameButton", art::ButtonTeal, NameButtonPosition, {420, 140}, "Change name", 44);
    engine::Button* gridClose = widgets::AddIconButton(*grid, "CloseButton", art::CloseButton,
                                                       {GridPanel.panelSize.x / 2 - 90, 460}, CloseButtonSize);

    // The name panel.
    engine::Node* namePanel = widgets::AddPopupPanel(canvas, "NameSetObject", NamePanel, "Your name").node;
    engine::Image* fieldBack = widgets::AddSliced(*namePanel, "NameField", NameField, FieldPosition, FieldSize);
    auto* field = fieldBack->GetNode()->AddComponent<engine::InputField>();
    // The same constant that Clean cuts to, so the field and the saved name share one limit.
    field->characterLimit = player_name::CharacterLimit;
    widgets::LabelStyle fieldStyle;
    fieldStyle.fontSize = 52;
    field->textComponent = widgets::AddLabel(*fieldBack->GetNode(), "Text", "", {0, 0}, FieldSize - Vec2{80, 20},
                                             fieldStyle);
    fieldStyle.color = art::colors::InkSoft;
    fieldStyle.bold = false;
    field->placeholder = widgets::AddLabel(*fieldBack->GetNode(), "Placeholder", "Type your name",
                                           {0, 0}, FieldSize - Vec2{80, 20}, fieldStyle);
    engine::Button* save =
        widgets::AddTextButton(*namePanel, "SaveButton", art::ButtonPink, SaveButtonPosition, SaveButtonSize, "Save");
    engine::Button* nameClose =
        widgets::AddIconButton(*namePanel, "CloseButton", art::CloseButton, CloseButtonOffset, CloseButtonSize);

    // Awake hides the panels and disables Save through these pointers, and Start fills the grid
    // with the factory, so they must be set before those run.
    auto* profile = card->AddComponent<AvatorScript>();
    profile->PlayerDataObject = grid;
    profile->NameSetObject = namePanel;
    profile->SaveButton = save;
    profile->inputfield = field;
    profile->PanelNameText = cardName;
    profile->PanelAvatorImage = chosen;
    profile->AvatorParent = buttons;
    profile->avatorButton = [](engine::Node& parent) {
        const int index = int(parent.ChildCount());
        // Index 5 is column 1, row 1: (-300 + 200, 80 - 200) = (-100, -120).
        const Vec2 at = GridOrigin + Vec2{GridStep * float(index % GridColumns), -GridStep * float(index / GridColumns)};
        engine::Button* button =
            widgets::AddIconButton(parent, "Avatar" + std::to_string(index), art::TabProfile, at, AvatarButtonSize);
        auto* script = button->GetNode()->AddComponent<AvatorButton>();
        script->Icon = button->GetNode()->GetComponent<engine::Image>();
        // At 176 + 24 = 200 the ring stands out around the button and fills one grid step.
        // AvatorScript switches it on for the chosen avatar.
        script->SelectedImage = widgets::AddImage(*button->GetNode(), "Selected", AvatarRing, {0, 0},
                                                  AvatarButtonSize + Vec2{24, 24})->GetNode();
        return button->GetNode();
    };
    // The lambdas hold the profile by raw pointer, so their connections are handed to it to keep
    // and must not outlive it.
    profile->KeepListener(avatar->AddListener([profile] { profile->PlayerDataObjectAppear(); }));
    profile->KeepListener(edit->AddListener([profile] { profile->PlayerNameObjectAppear(); }));
    profile->KeepListener(gridName->AddListener([profile] { profile->PlayerNameObjectAppear(); }));
    profile->KeepListener(gridClose->AddListener([profile] { profile->PlayerDataObjectDisappear(); }));
    profile->KeepListener(nameClose->AddListener([profile] { profile->PlayerNameObjectDisappear(); }));
    profile->KeepListener(save->AddListener([profile] { profile->PlayerNameSave(); }));
    // Each edit decides anew whether Save can be pressed; it starts out disabled.
    profile->KeepListener(field->onValueChanged.Connect([profile](const std::string&) { profile->InputFieldFunction(); }));
    return profile;
}

} // namespace game
