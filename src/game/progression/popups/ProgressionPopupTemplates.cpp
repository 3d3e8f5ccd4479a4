/*
 * Builds the node trees of the level list and the level-start popup in code and registers their
 * builders under the popup paths. Each builder makes a full-screen root, adds the popup component
 * and a titled panel, then hands the popup pointers to the parts it fills later. Texts that depend
 * on the level stay empty here: the popups' own data calls write them. The level list also
 * receives BuildLevelButton as a function, so its rows are made only when the list is shown, one
 * call per level.
 */
#include "game/progression/popups/ProgressionPopupTemplates.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/LevelContent.h"
#include "game/progression/MapArt.h"
#include "game/progression/popups/LevelButtonScript.h"
#include "game/progression/popups/LevelPopup.h"
#include "game/progression/popups/StartPopup.h"
#include "game/ui/PopupPaths.h"
#include "game/ui/Widgets.h"

namespace game::popups {

namespace {
using engine::Vec2;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

// --- the level list: a tall panel between the header and the bottom bar ---
constexpr widgets::PopupPanelLayout ListPanel{.position = {0, -20},
                                              .size = {940, 1420},
                                              .panelPosition = {0, -40},
                                              .panelSize = {900, 1300},
                                              .ribbonPosition = {0, 600},
                                              .ribbonSize = {820, 180},
                                              .titlePosition = {0, 610},
                                              .titleSize = {480, 90},
                                              .titleFontSize = 62};
// Positions count from the parent's centre with y upwards, so the view spans y from 480 down to
// -620.
constexpr Vec2 ListViewPosition{0, -70};
constexpr Vec2 ListViewSize{800, 1100};
// With a row height of 170 one level takes 188 units, so the view's 1100 units hold nearly six
// rows.
constexpr float ListSpacing = 18;
constexpr Vec2 ListCloseButtonPosition{380, 520};
// Tap targets are at least 144 units (48 dp) on each side.
constexpr Vec2 CloseButtonSize{144, 144};

// --- one level of the list ---
constexpr Vec2 RowSize{760, 170};
// Across a row whose edges are at -380 and 380, the portrait covers x -358 to -222, the texts -210
// to 130 and the mark 240 to 340. Widening one of them means checking its neighbour.
constexpr Vec2 RowPortraitPosition{-290, 0};
constexpr Vec2 RowPortraitSize{136, 136};
// The two text lines just clear each other: the level line ends at y -1 and the city line begins
// at -3.
constexpr Vec2 RowLevelPosition{-40, 28};
constexpr Vec2 RowCityPosition{-40, -32};
constexpr Vec2 RowTextSize{340, 58};
// The flag, the tick and the lock are all placed at this one spot, so a row reads properly only
// when its state shows one of them.
constexpr Vec2 RowMarkPosition{290, 0};
constexpr Vec2 RowMarkSize{100, 100};

// --- the level-start popup: a card low on the screen, under the current marker that the
// camera has just centred, over the play control ---
constexpr widgets::PopupPanelLayout StartPanel{.position = {0, -420},
                                               .size = {840, 720},
                                               .panelPosition = {0, -20},
                                               .panelSize = {760, 540},
                                               .ribbonPosition = {0, 250},
                                               .ribbonSize = {800, 170},
                                               .titlePosition = {0, 260},
                                               .titleSize = {480, 90},
                                               .titleFontSize = 60};
// Caption, number, city and buttons stack downwards from here; the buttons end at y -260, above
// the card's bottom edge at -290.
constexpr Vec2 StartCaptionPosition{0, 150};
constexpr Vec2 StartNumberPosition{0, 50};
constexpr Vec2 StartNumberSize{300, 150};
constexpr Vec2 StartCityPosition{0, -50};
constexpr Vec2 StartCitySize{600, 64};
// At 330 wide, the two buttons cover x -345 to -15 and 15 to 345, which leaves a gap of 30 between
// them and 35 to each side of the card.
constexpr Vec2 SingleButtonPosition{-180, -185};
constexpr Vec2 VersusButtonPosition{180, -185};
constexpr Vec2 StartButtonSize{330, 150};
constexpr Vec2 StartCloseButtonPosition{320, 150};

// Takes the image out of hit testing, so a press on a portrait or mark reaches the row's button
// beneath it. Returns the same image so that the call can wrap the one that creates it.
engine::Image* Decor(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

// Makes one row under the given parent and returns its script with every part wired but no level
// in it; LevelPopup calls SetData on the result. The row's own position stays at zero because the
// content's layout places it.
LevelButtonScript* BuildLevelButton(engine::Node& parent) {
    engine::Image* background = widgets::AddSliced(parent, "LevelButton", art::Panel, {0, 0}, RowSize, 0.45f);
    engine::Node& row = *background->GetNode();
    auto* script = row.AddComponent<LevelButtonScript>();
    // The sprite given here only fills the slot until SetData replaces it with the character's
    // icon.
    engine::Image* portrait = Decor(widgets::AddImage(row, "Character", art::MarkerDone, RowPortraitPosition,
                                                      RowPortraitSize));
    // Icons set later may have other proportions than the square slot; this keeps them from being
    // stretched.
    portrait->preserveAspect = true;
    widgets::LabelStyle levelStyle;
    levelStyle.fontSize = 46;
    levelStyle.alignment = engine::TextAlign::MiddleLeft;
    // Copied after the alignment is set, so both lines start at the same left edge.
    widgets::LabelStyle cityStyle = levelStyle;
    cityStyle.fontSize = 36;
    cityStyle.bold = false;
    cityStyle.color = art::colors::InkSoft;
    script->LevelText = widgets::AddLabel(row, "LevelText", "", RowLevelPosition, RowTextSize, levelStyle);
    script->CityNameText = widgets::AddLabel(row, "CityNameText", "", RowCityPosition, RowTextSize, cityStyle);
    script->GreenFlag = Decor(widgets::AddImage(row, "GreenFlag", art::Check, RowMarkPosition, RowMarkSize))->GetNode();
    script->TickObject = Decor(widgets::AddImage(row, "Tick", art::Star, RowMarkPosition, RowMarkSize))->GetNode();
    script->LockObject = Decor(widgets::AddImage(row, "Lock", art::Lock, RowMarkPosition, RowMarkSize))->GetNode();
    script->CharacterImage = portrait;
    auto* button = row.AddComponent<engine::Button>();
    script->LevelButton = button;
    // Has to follow the assignment of LevelButton: BindClick connects nothing while that pointer
    // is null.
    script->BindClick();
    return script;
}

} // namespace

// Returns the popup with an empty list. LevelPanelDataShow fills it later, using the row builder,
// the content node and the level data wired at the end.
std::unique_ptr<engine::Node> BuildLevelPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("LevelPopup");
    root->size = FullScreen;
    widgets::StretchFull(*root);
    auto* popup = root->AddComponent<LevelPopup>();
    const widgets::PopupPanel panel = widgets::AddPopupPanel(*root, "InnerPanel", ListPanel, "Levels");
    engine::Node* inner = panel.node;

    engine::Node* view = widgets::AddRect(*inner, "LevelList", ListViewPosition, ListViewSize);
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->vertical = true;
    scroll->horizontal = false;
    // Grows downwards from the view's top edge as the buttons stack.
    engine::Node* content = widgets::AddRect(*view, "Content", {0, ListViewSize.y / 2}, {ListViewSize.x, 0});
    // The pivot at top centre holds that edge in place: with y at 550, half of the view's 1100,
    // added height goes downwards.
    content->pivot = {0.5f, 1};
    auto* layout = content->AddComponent<engine::LayoutGroup>();
    layout->spacing = ListSpacing;
    layout->padding = {0, ListSpacing, 0, ListSpacing};
    scroll->content = content;

    engine::Button* close =
        widgets::AddIconButton(*inner, "CloseButton", art::CloseButton, ListCloseButtonPosition, CloseButtonSize);

    // Taken by reference, because the popup keeps pointers into this shared content; pointers into
    // a local copy would dangle once the builder returns.
    LevelContentData& levels = LevelContent::Instance().Data();
    popup->LevelButton = BuildLevelButton;
    popup->LevelButtonSpawnParent = content;
    popup->CharacterIconData = &levels.characters;
    popup->LevelBgData = &levels.backgrounds;
    popup->InnerPanel = inner;
    // Sits on the inner panel, so the popup's fade-in acts on the panel and what it holds.
    popup->InnerCanvasGroup = inner->AddComponent<engine::CanvasGroup>();
    popup->scrollRect = scroll;
    // The lambda captures a raw popup pointer, so the connection is given to that same popup to
    // keep.
    popup->KeepListener(close->AddListener([popup] { popup->CloseButtonFunction(); }));
    return root;
}

std::unique_ptr<engine::Node> BuildStartPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("StartPopup");
    root->size = FullScreen;
    widgets::StretchFull(*root);
    auto* popup = root->AddComponent<StartPopup>();
    const widgets::PopupPanel panel = widgets::AddPopupPanel(*root, "InnerPanel", StartPanel, "Next Show");
    engine::Node* inner = panel.node;

    widgets::LabelStyle captionStyle;
    captionStyle.fontSize = 44;
    captionStyle.color = art::colors::InkSoft;
    // This caption never changes, so the popup gets no pointer to it, unlike the number and city
    // labels.
    widgets::AddLabel(*inner, "LevelCaption", "Level", StartCaptionPosition, {300, 56}, captionStyle);
    widgets::LabelStyle numberStyle;
    numberStyle.fontSize = 110;
    numberStyle.color = art::colors::Ink;
    popup->LevelText = widgets::AddLabel(*inner, "LevelText", "", StartNumberPosition, StartNumberSize, numberStyle);
    widgets::LabelStyle cityStyle;
    cityStyle.fontSize = 52;
    cityStyle.color = art::colors::InkSoft;
    popup->CityNameText = widgets::AddLabel(*inner, "CityNameText", "", StartCityPosition, StartCitySize, cityStyle);

    engine::Button* single = widgets::AddTextButton(*inner, "SinglePlayerButton", art::ButtonPink,
                                                    SingleButtonPosition, StartButtonSize, "Solo", 50);
    engine::Button* versus = widgets::AddTextButton(*inner, "MultiplayerButton", art::ButtonPurple,
                                                    VersusButtonPosition, StartButtonSize, "Versus", 50);
    engine::Button* close =
        widgets::AddIconButton(*inner, "CloseButton", art::CloseButton, StartCloseButtonPosition, CloseButtonSize);

    // SetData needs this pointer for the grow-in; without it the popup returns early and never
    // reports that it is shown.
    popup->InnerPanel = inner;
    popup->KeepListener(single->AddListener([popup] { popup->LevelStartFunction(); }));
    popup->KeepListener(versus->AddListener([popup] { popup->MultiplayerFunction(); }));
    popup->KeepListener(close->AddListener([popup] { popup->CloseButtonFunction(); }));
    return root;
}

// Passes the builder functions themselves, so no popup is built at this point.
void RegisterProgressionPopups(engine::Engine& engine) {
    auto& resources = engine.GetResources();
    resources.Register(popup_paths::LevelPopup, BuildLevelPopup);
    resources.Register(popup_paths::StartPopup, BuildStartPopup);
}

} // namespace game::popups
