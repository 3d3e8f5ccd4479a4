#pragma once
#include "engine/core/Node.h"
#include "game/ui/PopupControllerScript.h"

// The parts every scene of the game shares: the popup canvas with its dimming
// background, the full-screen fade, the loading screen and the popup controller that
// drives them, and the overlay canvas where the currency header goes.
namespace game::scenes {

// Sorting orders of the scenes' canvases around the popup layers (3, 4, 6, 10).
// The scene's own interface, under every popup.
inline constexpr int MainCanvasOrder = 0;
// The currency header and the main menu's bottom bar: above the popups of layers 3, 4
// and 6 (rewards fly into the header, the tabs close any popup), under the exit alert.
inline constexpr int OverlayCanvasOrder = 7;
// The popup canvas before any popup has set its layer.
inline constexpr int PopupCanvasStartOrder = 3;
inline constexpr int FadeCanvasOrder = 20;
// The layer the header's store button opens the store on.
inline constexpr int HeaderStoreLayer = 4;
inline constexpr int LoadingCanvasOrder = 30;

// Builds, under the scene's root: "PopupCanvas" with "BgPanel" (hidden; the popups'
// container), "FadeCanvas" (hidden), "LoadingCanvas" (hidden), "SaveWarningCanvas" (its
// panel hidden until the save cannot be written) and "PopupController", the controller
// wired to them.
PopupControllerScript& BuildPopupFrame(engine::Node& root);

// The overlay canvas ("OverlayCanvas") and, on it, the empty "Header" node across the top
// of the screen where the currency header is built. Returns the overlay canvas.
engine::Node& BuildOverlayCanvas(engine::Node& root);

// The wallet ("CurrencyManager"), in every scene that pays rewards.
void BuildWallet(engine::Node& root);

} // namespace game::scenes
