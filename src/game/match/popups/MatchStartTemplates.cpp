/*
 * Builds the node trees of the two pre-match popups in code and hands the created nodes, texts and
 * components to the popup component through its public fields. Both builders share AddRoulette,
 * which lays out the mode cells and leaves the Start button and the hand inactive for
 * RandomModeSelectScript to show later. The versus builder also adds an Animator whose reveal
 * state scales the name plates in and then fires the event that starts the roulette; the
 * single-player builder wires no such trigger. Node names matter, because the reveal curves find
 * the plates by name. The caller takes ownership of the returned root.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/match/MatchSlots.h"
#include "game/match/popups/MatchPopup.h"
#include "game/match/popups/MatchPopupTemplates.h"
#include "game/match/popups/ModeItemScript.h"
#include "game/match/popups/RandomModeSelectScript.h"
#include "game/match/popups/SingleMatchPopup.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"
#include "game/shell/profile/PlayerIconData.h"
#include "game/wardrobe/Catalogue.h"

#include <string>

namespace game {

namespace {
using engine::Vec2;
namespace colors = art::colors;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

// --- the roulette, in its own node's units ---
constexpr Vec2 CellSize{330, 150};
// Distances between cell centres, not the space between edges: 360 - 330 leaves 30 units between
// columns and 175 - 150 leaves 25 between rows.
constexpr float CellGapX = 360, CellGapY = 175;
// This and the offsets below are measured from the roulette node. They are fixed, so the button,
// hand and caption do not move when the catalogue grows by a row.
constexpr Vec2 StartButtonOffset{0, -390};
constexpr Vec2 StartButtonSize{440, 160};
constexpr Vec2 HandOffset{190, -440};
constexpr Vec2 HandSize{110, 110};
constexpr Vec2 CaptionOffset{0, 250};
constexpr Vec2 CaptionSize{700, 70};

// --- the single-player popup ---
constexpr widgets::PopupPanelLayout SinglePanel{.position = {0, 0},
                                                .size = {900, 1140},
                                                .panelPosition = {0, -50},
                                                .panelSize = {860, 980},
                                                .ribbonPosition = {0, 450},
                                                .ribbonSize = {900, 180},
                                                .titlePosition = {0, 460},
                                                .titleSize = {560, 90},
                                                .titleFontSize = 62};
constexpr Vec2 SingleRouletteAt{0, 20};

// --- the versus popup ---
constexpr Vec2 VersusLevelPosition{0, 720};
constexpr Vec2 VersusLevelSize{600, 110};
constexpr float AvatarSide = 280;
constexpr Vec2 PlayerAvatarAt{-260, 400};
constexpr Vec2 RivalAvatarAt{260, 400};
constexpr Vec2 VsPosition{0, 400};
constexpr Vec2 VsSize{200, 140};
// Added to an avatar's position, so the player's plate lands at (-260, 400 - 195) = (-260, 205)
// and follows if the avatar is moved.
constexpr Vec2 PlateOffset{0, -195};
constexpr Vec2 PlateSize{420, 110};
constexpr Vec2 VersusRouletteAt{0, -270};
// The reveal: the plates pop in, then the roulette starts.
constexpr float PlatePeakTime = 0.25f, PlateEndTime = 0.4f, RouletteEventTime = 0.5f;
constexpr float PlatePeakScale = 1.12f;
// Both event names are used twice, in the reveal state's event list and in the listeners of
// BuildMatchPopup. Sharing the constants keeps the two ends matched.
constexpr const char* ShowPlatesEvent = "ShowNamePlates";
constexpr const char* RouletteEvent = "RandomModeSelect";
// Default pictures; the player's is replaced when the profile has a chosen avatar.
constexpr art::Sprite PlayerAvatar{"avatars/avatar_0", {200, 200}};
constexpr art::Sprite RivalAvatar{"avatars/avatar_1", {200, 200}};

// A mode cell: the base, the highlight over it and the mode's name on top.
ModeItemScript* AddModeCell(engine::Node& parent, int index, const std::string& name, Vec2 position) {
    // The last argument is the ratio of the cell's height to the sprite's own height, so the
    // sliced art is scaled to suit a 150-unit cell.
    engine::Image* base = widgets::AddSliced(parent, "Mode" + std::to_string(index), art::ButtonPurple, position,
                                             CellSize, CellSize.y / art::ButtonPurple.size.y);
    base->raycastTarget = false;
    engine::Node& cell = *base->GetNode();
    engine::Image* selected =
        widgets::AddSliced(cell, "Selected", art::ButtonPink, {0, 0}, CellSize, CellSize.y / art::ButtonPink.size.y);
    selected->raycastTarget = false;
    // Cells start unlit; the roulette switches this node on and off through SelectedIconStatus.
    selected->GetNode()->SetActive(false);
    widgets::LabelStyle style;
    style.fontSize = 50;
    style.color = colors::White;
    widgets::AddLabel(cell, "Name", name, {0, 6}, {CellSize.x - 40, CellSize.y - 40}, style);
    auto* item = cell.AddComponent<ModeItemScript>();
    item->SelectedIcon = selected->GetNode();
    return item;
}

// The roulette: a caption, one cell per mode of the catalogue (two to a row), the Start
// button under them and the tutorial's hand beside it.
RandomModeSelectScript* AddRoulette(engine::Node& parent, Vec2 position) {
    engine::Node* node = widgets::AddRect(parent, "ModeRoulette", position, {CellGapX * 2, CellGapY * 2});
    auto* roulette = node->AddComponent<RandomModeSelectScript>();
    widgets::LabelStyle caption;
    caption.fontSize = 40;
    caption.color = colors::InkSoft;
    widgets::AddLabel(*node, "Caption", "Today's theme", CaptionOffset, CaptionSize, caption);
    // The cells are built from the catalogue as it stands now; a mode added to it later gets no
    // cell in a popup that is already built.
    const auto& modes = Catalogue::Instance().Modes();
    const int count = int(modes.size());
    for (int i = 0; i < count; ++i) {
        // Rounded up so that an odd count still gets a row for its last cell: 5 modes give (5 + 1)
        // / 2 = 3 rows.
        const int rows = (count + 1) / 2;
        // Even indexes go left and odd ones right, at -180 and 180. The last factor turns x into 0
        // when there is a single mode, which centres it.
        const float x = (i % 2 == 0 ? -0.5f : 0.5f) * CellGapX * (count > 1 ? 1 : 0);
        // Rows are centred on the node and run downwards. With 5 modes, index 0 gets (1 - 0) * 175
        // = 175 and index 4 gets (1 - 2) * 175 = -175.
        const float y = ((rows - 1) / 2.f - float(i / 2)) * CellGapY;
        // Push order must stay equal to catalogue order, because the roulette stores the position
        // of the chosen cell in this vector as CurrentMode.
        roulette->ModeItem.push_back(AddModeCell(*node, i, modes[size_t(i)].Name, {x, y}));
    }
    engine::Button* start =
        widgets::AddTextButton(*node, "StartButton", art::ButtonTeal, StartButtonOffset, StartButtonSize, "Start", 60);
    // Hidden from the start: it must not be tappable in the frame the popup arrives.
    start->GetNode()->SetActive(false);
    roulette->StartButton = start->GetNode();
    engine::Image* hand = widgets::AddImage(*node, "TutorialHand", art::Sparkle, HandOffset, HandSize);
    hand->raycastTarget = false;
    // Stays inactive until the Start button has finished scaling in, when the roulette decides
    // whether the tutorial still needs it.
    hand->GetNode()->SetActive(false);
    roulette->TutorialHand = hand->GetNode();
    return roulette;
}

// The name plate under an avatar: hidden until the reveal.
engine::Text* AddNamePlate(engine::Node& parent, const std::string& name, Vec2 position, engine::Node** plate) {
    // The name given here becomes the node's name, which RevealAnimation uses as a curve path.
    // Renaming a plate in one place would leave it out of the animation.
    engine::Image* pill = widgets::AddSliced(parent, name, art::ButtonGrey, position, PlateSize,
                                             PlateSize.y / art::ButtonGrey.size.y);
    pill->raycastTarget = false;
    *plate = pill->GetNode();
    widgets::LabelStyle style;
    style.fontSize = 44;
    return widgets::AddLabel(*pill->GetNode(), "Name", "", {0, 6}, {PlateSize.x - 40, PlateSize.y - 30}, style);
}

// Each plate scales from 0 to 1.12 at 0.25 s and settles at 1 at 0.4 s. The curves address the
// plates by node name, relative to the content node that carries the Animator.
engine::AnimatorState RevealAnimation() {
    engine::AnimatorState state;
    state.name = MatchPopup::RevealState;
    for (const char* plate : {"PlayerName", "OtherPlayerName"}) {
        state.curves.push_back({.property = engine::AnimProperty::Scale,
                                .keys = {{0, 0, engine::Ease::OutQuad},
                                         {PlatePeakTime, PlatePeakScale, engine::Ease::InOutQuad},
                                         {PlateEndTime, 1}},
                                .path = plate});
    }
    // The plates are activated at time 0, while their scale is still 0, so they do not flash at
    // full size. The roulette waits until 0.5 s, a tenth of a second after the plates have
    // settled.
    state.events = {{0, ShowPlatesEvent}, {RouletteEventTime, RouletteEvent}};
    return state;
}
} // namespace

std::unique_ptr<engine::Node> BuildSingleMatchPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("SingleMatchPopup");
    root->size = FullScreen;
    widgets::StretchFull(*root);
    auto* popup = root->AddComponent<SingleMatchPopup>();
    // The panel's title doubles as the level text: panel.title is stored in LevelText below, and
    // "Level 1" is its initial value.
    const widgets::PopupPanel panel = widgets::AddPopupPanel(*root, "InnerPanel", SinglePanel, "Level 1");
    RandomModeSelectScript* roulette = AddRoulette(*panel.node, SingleRouletteAt);
    // The roulette keeps the button as a plain node, so its Button component is looked up again to
    // attach the tap handler.
    auto* start = roulette->StartButton->GetComponent<engine::Button>();
    // The lambda captures a raw pointer, which relies on the roulette living in the same tree as
    // the button that calls it.
    popup->KeepListener(start->AddListener([roulette] { roulette->StartLevelFunction(); }));
    popup->InnerPanel = panel.node;
    popup->LevelText = panel.title;
    popup->RandomModeSelect = roulette;
    return root;
}

std::unique_ptr<engine::Node> BuildMatchPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("MatchPopup");
    root->size = FullScreen;
    widgets::StretchFull(*root);
    auto* popup = root->AddComponent<MatchPopup>();
    // The canvas group and the Animator go on this child rather than on the root, so fading or
    // animating the content leaves the root node itself alone.
    engine::Node* content = widgets::AddRect(*root, "Content", {0, 0}, FullScreen);
    widgets::StretchFull(*content);
    auto* group = content->AddComponent<engine::CanvasGroup>();

    widgets::LabelStyle levelStyle;
    levelStyle.fontSize = 80;
    levelStyle.color = colors::White;
    levelStyle.shadow = true;
    engine::Text* level = widgets::AddLabel(*content, "LevelText", "Level 1", VersusLevelPosition, VersusLevelSize,
                                            levelStyle);

    engine::Image* player =
        widgets::AddImage(*content, "PlayerImage", PlayerAvatar, PlayerAvatarAt, {AvatarSide, AvatarSide});
    player->raycastTarget = false;
    // An empty string means no avatar was chosen, and the default sprite stays.
    if (std::string chosen = match_slots::GetPlayerAvatar(); !chosen.empty()) player->sprite = chosen;
    engine::Image* rival =
        widgets::AddImage(*content, "OtherPlayerImage", RivalAvatar, RivalAvatarAt, {AvatarSide, AvatarSide});
    rival->raycastTarget = false;
    widgets::LabelStyle vsStyle;
    vsStyle.fontSize = 110;
    vsStyle.color = engine::Color::Hex(0xFFE27A);
    vsStyle.shadow = true;
    widgets::AddLabel(*content, "Vs", "VS", VsPosition, VsSize, vsStyle);

    // Filled by AddNamePlate through its last parameter; the function returns the text inside the
    // plate, and the reveal needs the plate itself.
    engine::Node* playerPlate = nullptr;
    engine::Node* rivalPlate = nullptr;
    engine::Text* playerName =
        AddNamePlate(*content, "PlayerName", PlayerAvatarAt + PlateOffset, &playerPlate);
    engine::Text* rivalName = AddNamePlate(*content, "OtherPlayerName", RivalAvatarAt + PlateOffset, &rivalPlate);

    // The roulette sits on a light card so its caption reads over the dimmed menu.
    engine::Image* card = widgets::AddSliced(*content, "RouletteCard", art::Panel, VersusRouletteAt + Vec2{0, -40},
                                             {860, 860}, 0.8f);
    // The card is centred at (0, -310) and 860 high, so it spans 120 down to -740. That takes in
    // the caption and ends level with the lower edge of the Start button, at -270 - 390 - 80 =
    // -740.
    card->raycastTarget = false;
    RandomModeSelectScript* roulette = AddRoulette(*content, VersusRouletteAt);
    auto* start = roulette->StartButton->GetComponent<engine::Button>();
    popup->KeepListener(start->AddListener([roulette] { roulette->StartLevelFunction(); }));

    auto* anim = content->AddComponent<engine::Animator>();
    // A state without curves or events, so the Animator has something to rest in that neither
    // moves the plates nor starts the roulette.
    anim->AddState({.name = "Idle"});
    anim->AddState(RevealAnimation());
    anim->AddEventListener(ShowPlatesEvent, [playerPlate, rivalPlate] {
        playerPlate->SetActive(true);
        rivalPlate->SetActive(true);
    }, popup);
    // Firing this event again is harmless, because RandomModeSelect ignores every call after the
    // first.
    anim->AddEventListener(RouletteEvent, [roulette] { roulette->RandomModeSelect(); }, popup);

    popup->InnerCanvasGroup = group;
    popup->playerIconData = PlayerIconData::Shipped();
    popup->LevelText = level;
    popup->PlayerImage = player;
    popup->OtherPlayerImage = rival;
    popup->PlayerNameObject = playerPlate;
    popup->OtherPlayerNameObject = rivalPlate;
    popup->PlayerNameText = playerName;
    popup->OtherPlayerNameText = rivalName;
    popup->Anim = anim;
    popup->RandomModeSelect = roulette;
    return root;
}

} // namespace game
