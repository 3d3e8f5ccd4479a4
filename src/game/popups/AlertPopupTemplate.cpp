/*
 * Builds the alert popup as a detached node tree and hands its ownership to the caller. A
 * full-screen root carries the AlertPopup component, and the shared widget helpers add the panel,
 * icon, body text and buttons below it. Once these exist, the component is given pointers to the
 * parts it works with, and the buttons are wired to its methods.
 */
#include "game/popups/AlertPopupTemplate.h"

#include "game/ui/AlertPopup.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game::popups {

namespace {
using engine::Vec2;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

// The panel, a little above the screen's centre; the ribbon across its top edge.
constexpr widgets::PopupPanelLayout Panel{.position = {0, 40},
                                          .size = {840, 800},
                                          .panelPosition = {0, -30},
                                          .panelSize = {780, 640},
                                          .ribbonPosition = {0, 290},
                                          .ribbonSize = {840, 180},
                                          .titlePosition = {0, 300},
                                          .titleSize = {480, 90},
                                          .titleFontSize = 62};
constexpr Vec2 IconPosition{0, 140};
constexpr Vec2 BodyPosition{0, -10};
constexpr Vec2 BodySize{660, 150};
// Shared by the store and exit buttons, which lie exactly on top of each other; the popup is
// readable only once one of them is hidden.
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
    widgets::StretchFull(*root);
    auto* popup = root->AddComponent<AlertPopup>();

    const widgets::PopupPanel panel = widgets::AddPopupPanel(*root, "InnerPanel", Panel);
    engine::Node* inner = panel.node;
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

    // These are plain pointers into the tree that root owns, so they must not be used after the
    // tree is destroyed. The title comes from the panel helper, the rest from the widgets above.
    popup->InnerPanel = inner;
    popup->StoreButton = store->GetNode();
    popup->ExitButton = exit->GetNode();
    popup->titleText = panel.title;
    popup->bodyText = body;
    // The lambdas hold the component as a bare pointer, so none may run after the root is gone.
    popup->KeepListener(close->AddListener([popup] { popup->CloseButtonFunction(); }));
    popup->KeepListener(store->AddListener([popup] { popup->StoreButtonFunction(); }));
    popup->KeepListener(exit->AddListener([popup] { popup->ExitButtonFunction(); }));
    return root;
}

} // namespace game::popups
