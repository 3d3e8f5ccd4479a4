#include "game/scenes/MainMenuScene.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ads/BannerShowScript.h"
#include "game/economy/CurrencyHeaderBuilder.h"
#include "game/features/FeatureMenuBuilder.h"
#include "game/progression/WorldMapBuilder.h"
#include "game/shell/ShellServicesBuilder.h"
#include "game/scenes/MainMenuLinks.h"
#include "game/scenes/MatchLinks.h"
#include "game/scenes/SceneFrame.h"
#include "game/shell/MainMenuButtonScript.h"
#include "game/shell/MainMenuControllerScript.h"
#include "game/shell/MainMenuOtherButtonCanvasScript.h"
#include "game/shell/SettingPanelOpenScript.h"
#include "game/shell/profile/ProfileBuilder.h"
#include "game/shell/profile/ProfileScripts.h"
#include "game/tutorials/MainMenuTutorialBuilder.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

#include <array>

namespace game::scenes {

namespace {

using engine::Vec2;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

// Below the header (top 190 units): the profile card on the left, settings on the right.
constexpr Vec2 ProfilePosition{-290, 660};
constexpr Vec2 ProfileSize{460, 150};
constexpr Vec2 SettingButtonPosition{450, 660};
// Tap targets are at least 144 units (48 dp) on each side.
constexpr Vec2 SettingButtonSize{150, 150};
// Feature button columns down both sides, between the profile row and the bottom bar.
constexpr Vec2 LeftButtonsPosition{-450, 130};
constexpr Vec2 RightButtonsPosition{450, 130};
constexpr Vec2 ButtonColumnSize{160, 820};

// The bottom bar across the foot of the screen, and where it slides to when a match is
// being set up (wholly below the screen).
constexpr float BottomBarHeight = 230;
constexpr Vec2 BottomBarPosition{0, -(FullScreen.y - BottomBarHeight) / 2};
constexpr engine::Vec3 BottomBarHiddenPosition{0, BottomBarPosition.y - BottomBarHeight - 60, 0};

// Tabs: five equal slots; the icon above its label, the selected mark behind both.
constexpr float TabWidth = FullScreen.x / 5;
constexpr Vec2 TabSize{TabWidth, BottomBarHeight};
// The selected tile stands a little proud of the bar's top edge.
constexpr Vec2 TabSelectedPosition{0, 16};
constexpr Vec2 TabSelectedSize{196, 214};
constexpr Vec2 TabIconPosition{0, 28};
constexpr Vec2 TabIconSize{112, 112};
// The selected tab's icon rises a little on its tile.
constexpr Vec2 SelectedLift{0, 14};
constexpr Vec2 TabLabelPosition{0, -58};
constexpr Vec2 TabLabelSize{TabWidth - 8, 48};
constexpr float TabLabelFontSize = 32;

struct TabSpec {
    const char* name;
    const char* label;
    const art::Sprite* icon;
};
// The map sits in the middle and is selected at start.
constexpr size_t MapTabIndex = 2;
constexpr size_t ProfileTabIndex = 4;
const std::array<TabSpec, 5> Tabs{{
    {"StoreTab", "Store", &art::TabStore},
    {"TasksTab", "Tasks", &art::TabTasks},
    {"MapTab", "Map", &art::TabMap},
    {"VoteTab", "Vote", &art::TabVote},
    {"ProfileTab", "Profile", &art::TabProfile},
}};

// The icon and label of a tab; `selectedLook` draws the white label of the selected mark.
void AddTabFace(engine::Node& parent, const TabSpec& spec, bool selectedLook) {
    widgets::AddImage(parent, "Icon", *spec.icon,
                      selectedLook ? TabIconPosition + SelectedLift : TabIconPosition, TabIconSize);
    widgets::LabelStyle style;
    style.fontSize = TabLabelFontSize;
    style.color = selectedLook ? art::colors::White : art::colors::TabLabel;
    style.shadow = selectedLook;
    widgets::AddLabel(parent, "Label", spec.label, TabLabelPosition, TabLabelSize, style);
}

MainMenuButtonScript* BuildTab(engine::Node& bar, const TabSpec& spec, float x, bool selected) {
    // A clear hit area over the whole slot; the button's tint stays invisible on it, so a
    // selected (non-clickable) tab is not greyed.
    engine::Image* hit = widgets::AddColor(bar, spec.name, engine::Color::Clear(), {x, 0}, TabSize);
    engine::Node& tab = *hit->GetNode();
    AddTabFace(tab, spec, false);
    // The selected mark is drawn last: a raised pink tile with the tab's face on it.
    engine::Image* mark =
        widgets::AddSliced(tab, "Selected", art::TabSelected, TabSelectedPosition, TabSelectedSize);
    engine::Node& markNode = *mark->GetNode();
    // Its children are placed relative to the tab, not the tile.
    engine::Node* face = widgets::AddRect(markNode, "Face", Vec2{0, 0} - TabSelectedPosition, TabSize);
    AddTabFace(*face, spec, true);

    auto* button = tab.AddComponent<engine::Button>();
    auto* script = tab.AddComponent<MainMenuButtonScript>();
    script->SelectedImage = &markNode;
    script->MenuButton = button;
    // The scene's initial selection.
    markNode.SetActive(selected);
    button->interactable = !selected;
    return script;
}

} // namespace

void BuildMainMenuScene(engine::Scene& scene, engine::Engine& engine) {
    engine::Node& root = scene.Root();
    BuildShellServices(root, engine);
    features::BuildFeatureManagers(root);
    // The canvas holds no full-screen picture: the world map behind it takes the drags.
    engine::Node* canvas = widgets::AddCanvas(root, "Canvas", MainCanvasOrder);
    // The world map (world sprites seen through the camera, drawn before the canvases),
    // its level progression, the play control and the level-list button.
    progression::BuildWorldMap(root, *canvas);

    engine::Node* others = widgets::AddRect(*canvas, "OtherButtons", {0, 0}, FullScreen);
    widgets::StretchFull(*others);
    auto* othersGroup = others->AddComponent<engine::CanvasGroup>();
    others->AddComponent<MainMenuOtherButtonCanvasScript>()->MainMenuCanvasGroup = othersGroup;
    engine::Node* setting =
        widgets::AddIconButton(*others, "SettingButton", art::SettingsButton, SettingButtonPosition,
                               SettingButtonSize)
            ->GetNode();
    setting->AddComponent<SettingPanelOpenScript>();
    widgets::AnchorTopRight(*setting);
    // The feature columns keep to the sides of a wider screen.
    engine::Node* left = widgets::AddRect(*others, "LeftButtons", LeftButtonsPosition, ButtonColumnSize);
    engine::Node* right = widgets::AddRect(*others, "RightButtons", RightButtonsPosition, ButtonColumnSize);
    left->anchorMin.x = left->anchorMax.x = 0;
    right->anchorMin.x = right->anchorMax.x = 1;
    features::BuildFeatureButtons(*left, *right);
    AvatorScript* profile = BuildProfileArea(*others, ProfilePosition, ProfileSize);
    // The profile card sits just under the header, at the top edge.
    if (engine::Node* card = others->Find("Profile")) widgets::AnchorTopLeft(*card);

    engine::Node& overlay = BuildOverlayCanvas(root);
    BuildCurrencyHeader(overlay.Find("Header"), HeaderStoreLayer);
    engine::Image* barImage = widgets::AddSliced(overlay, "BottomBar", art::TabBar, BottomBarPosition,
                                                 {FullScreen.x, BottomBarHeight});
    engine::Node& bar = *barImage->GetNode();
    widgets::AnchorBottomBar(bar);
    MainMenuButtonScript* mapTab = nullptr;
    for (size_t i = 0; i < Tabs.size(); ++i) {
        const float x = -FullScreen.x / 2 + TabWidth * (float(i) + 0.5f);
        MainMenuButtonScript* tab = BuildTab(bar, Tabs[i], x, i == MapTabIndex);
        if (i == MapTabIndex) mapTab = tab;
        if (i == ProfileTabIndex)
            profile->KeepListener(tab->MenuButton->AddListener([profile] { profile->PlayerDataObjectAppear(); }));
    }
    features::WireFeatureTabs(bar);

    auto* controller = root.CreateChild("MainMenuController")->AddComponent<MainMenuControllerScript>();
    controller->MapButton = mapTab;
    controller->BottomObject = &bar;
    controller->MovePosition = BottomBarHiddenPosition;

    // Last on the overlay, so flying icons and bursts pass over the header and the bar.
    BuildRewardFlyIn(&overlay);
    BuildRewardPresentation(&root);
    BuildWallet(root);
    BuildPopupFrame(root);
    features::BuildFeatureOverlays(root);
    tutorials::BuildMainMenuTutorial(root);
    root.CreateChild("MainMenuLinks")->AddComponent<MainMenuLinks>();
    root.CreateChild("MatchLinks")->AddComponent<MatchLinks>();
    // The banner comes once the main menu has started.
    root.CreateChild("BannerShow")->AddComponent<BannerShowScript>();
}

} // namespace game::scenes
