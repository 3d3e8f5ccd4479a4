#include "game/popups/AlertPopupTemplate.h"

#include "game/ui/AlertPopup.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game::popups {

namespace {
using engine::Vec2;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

// The panel, a little above the screen's centre; the ribbon across its top edge.
constexpr Vec2 InnerPanelPosition{0, 40};
constexpr Vec2 InnerPanelSize{840, 800};
constexpr Vec2 PanelPosition{0, -30};
constexpr Vec2 PanelSize{780, 640};
constexpr Vec2 RibbonPosition{0, 290};
constexpr Vec2 RibbonSize{840, 180};
// The ribbon's band sits slightly above the art's centre.
constexpr Vec2 TitlePosition{0, 300};
constexpr Vec2 TitleSize{480, 90};
constexpr Vec2 IconPosition{0, 140};
constexpr Vec2 BodyPosition{0, -10};
constexpr Vec2 BodySize{660, 150};
constexpr Vec2 ActionButtonPosition{0, -210};
// Tap targets are at least 144 units (48 dp) on each side.
constexpr Vec2 ActionButtonSize{350, 150};
// Inside the panel's top-right corner, clear of the ribbon's tail.
constexpr Vec2 CloseButtonPosition{300, 160};
constexpr Vec2 CloseButtonSize{144, 144};
} // namespace

std::unique_ptr<engine::Node> BuildAlertPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("AlertPopup");
    root->size = FullScreen;
    auto* popup = root->AddComponent<AlertPopup>();

    engine::Node* inner = widgets::AddRect(*root, "InnerPanel", InnerPanelPosition, InnerPanelSize);
    widgets::AddSliced(*inner, "Panel", art::Panel, PanelPosition, PanelSize);
    widgets::AddSliced(*inner, "Ribbon", art::PanelHeader, RibbonPosition, RibbonSize);
    widgets::LabelStyle titleStyle;
    titleStyle.fontSize = 62;
    titleStyle.color = art::colors::White;
    titleStyle.shadow = true;
    engine::Text* title = widgets::AddLabel(*inner, "Title", "", TitlePosition, TitleSize, titleStyle);
    widgets::AddImage(*inner, "Icon", art::AlertIcon, IconPosition);
    widgets::LabelStyle bodyStyle;
    bodyStyle.fontSize = 46;
    engine::Text* body = widgets::AddLabel(*inner, "Body", "", BodyPosition, BodySize, bodyStyle);

    engine::Button* store = widgets::AddTextButton(*inner, "StoreButton", art::ButtonTeal,
                                                   ActionButtonPosition, ActionButtonSize, "Store");
    engine::Button* exit = widgets::AddTextButton(*inner, "ExitButton", art::ButtonPink, ActionButtonPosition,
                                                  ActionButtonSize, "Exit");
    engine::Button* close =
        widgets::AddIconButton(*inner, "CloseButton", art::CloseButton, CloseButtonPosition, CloseButtonSize);

    popup->InnerPanel = inner;
    popup->StoreButton = store->GetNode();
    popup->ExitButton = exit->GetNode();
    popup->titleText = title;
    popup->bodyText = body;
    popup->KeepListener(close->AddListener([popup] { popup->CloseButtonFunction(); }));
    popup->KeepListener(store->AddListener([popup] { popup->StoreButtonFunction(); }));
    popup->KeepListener(exit->AddListener([popup] { popup->ExitButtonFunction(); }));
    return root;
}

} // namespace game::popups
