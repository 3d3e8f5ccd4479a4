#pragma once
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

#include <string>

namespace game {

// The game's message box: a title, a body, a close button and two optional buttons, one
// to the store and one out of the match. Opened only through
// PopupControllerScript::AlertPanelOpen, which calls DataSet when the popup arrives. Its
// template ("Popups/AlertPopup") binds the three buttons to the handlers below.
class AlertPopup : public Popup {
public:
    // The panel that grows and shrinks.
    engine::Node* InnerPanel = nullptr;
    engine::Node* StoreButton = nullptr;
    engine::Node* ExitButton = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* bodyText = nullptr;
    // The layer the alert was opened on; the store opens on the same one.
    int CanvasLayerID = 0;

    // Seconds of the panel's grow and shrink.
    static constexpr float PanelScaleTime = 0.35f;

    // Fills the texts, shows exactly the buttons asked for and grows the panel in.
    void DataSet(std::string title, std::string description, bool storebuttonstatus, bool exitbuttonstatus,
                 int canvaslayerid);

    // Shrinks the panel and closes the popup when it is gone; the background fades out
    // at once (the close callback).
    void CloseButtonFunction();
    // Replaces the alert with the store on the alert's layer (the background stays).
    void StoreButtonFunction();
    // Leaves the match: the loading screen covers the alert and "MainMenu" loads.
    void ExitButtonFunction();

    // The alerts the game opens.
    // Too small a balance for a purchase: with the store button, on layer 4.
    static void OpenBalanceAlert();
    // The gameplay back button's question: with the exit button, on layer 10.
    static void OpenExitAlert();
};

} // namespace game
