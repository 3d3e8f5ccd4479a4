#include "game/scenes/SceneFrame.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/ui/SaveWarningScript.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game::scenes {

namespace {

using engine::Vec2;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

// Loading screen: the logo under the curtain's valance, the bar and its label low on the
// runway.
constexpr Vec2 LoadingLogoPosition{0, 430};
constexpr float LoadingLogoScale = 0.72f;
constexpr Vec2 LoadingLabelPosition{0, -600};
constexpr Vec2 LoadingLabelSize{700, 80};
constexpr Vec2 LoadingBarPosition{0, -690};
constexpr float LoadingBarWidth = 720;

// The header strip: the top 190 units of the screen.
constexpr float HeaderHeight = 190;

} // namespace

PopupControllerScript& BuildPopupFrame(engine::Node& root) {
    // Popups: the background's own node is the popup container, so a popup shows exactly
    // while the background does.
    engine::Node* popupCanvas = widgets::AddCanvas(root, "PopupCanvas", PopupCanvasStartOrder);
    // The dim covers every screen; the popups in it stay centred.
    engine::Image* bgPanel = widgets::AddScreenColor(*popupCanvas, "BgPanel", art::colors::Dim.WithAlpha(0));
    bgPanel->GetNode()->SetActive(false);

    // Full-screen fade.
    engine::Node* fadeCanvas = widgets::AddCanvas(root, "FadeCanvas", FadeCanvasOrder);
    engine::Image* fadeImage = widgets::AddScreenColor(*fadeCanvas, "FadeImage", art::colors::Fade.WithAlpha(0));
    fadeCanvas->SetActive(false);

    // Loading screen.
    engine::Node* loadingCanvas = widgets::AddCanvas(root, "LoadingCanvas", LoadingCanvasOrder);
    auto* loadingGroup = loadingCanvas->AddComponent<engine::CanvasGroup>();
    widgets::AddBackground(*loadingCanvas, "Background", art::LoadingBackground);
    widgets::AddImage(*loadingCanvas, "Logo", art::Logo, LoadingLogoPosition,
                      art::Logo.size * LoadingLogoScale);
    widgets::LabelStyle labelStyle;
    labelStyle.fontSize = 52;
    labelStyle.color = art::colors::White;
    labelStyle.shadow = true;
    widgets::AddLabel(*loadingCanvas, "LoadingLabel", "Loading...", LoadingLabelPosition, LoadingLabelSize,
                      labelStyle);
    engine::Image* fillerBar =
        widgets::AddProgressBar(*loadingCanvas, "LoadingBar", LoadingBarPosition, LoadingBarWidth);
    loadingCanvas->SetActive(false);

    // Tells the player when the save cannot be written.
    BuildSaveWarning(root);

    auto* controller = root.CreateChild("PopupController")->AddComponent<PopupControllerScript>();
    controller->MainCanvas = popupCanvas->GetComponent<engine::Canvas>();
    controller->SpawnPanelParent = bgPanel->GetNode();
    controller->BgPanel = bgPanel;
    controller->CanvasObject = fadeCanvas;
    controller->PanelImage = fadeImage;
    controller->LoadingCanvasObject = loadingCanvas;
    controller->LoadingPanel = loadingGroup;
    controller->FillerBar = fillerBar;
    return *controller;
}

engine::Node& BuildOverlayCanvas(engine::Node& root) {
    engine::Node* overlay = widgets::AddCanvas(root, "OverlayCanvas", OverlayCanvasOrder);
    widgets::AnchorTopBar(*widgets::AddRect(*overlay, "Header", {0, (FullScreen.y - HeaderHeight) / 2},
                                            {FullScreen.x, HeaderHeight}));
    return *overlay;
}

void BuildWallet(engine::Node& root) {
    auto* wallet = root.CreateChild("CurrencyManager")->AddComponent<CurrencyManagerScript>();
    wallet->CurrencyIcon = {art::Coin.name, art::Gem.name};
}

} // namespace game::scenes
