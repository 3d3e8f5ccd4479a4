#include "game/ui/SaveWarningScript.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/persistence/BinaryData.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game {

namespace {

using engine::Vec2;
// Above the popups (up to 10), under the fade (20) and the loading screen (30).
constexpr int WarningCanvasOrder = 15;
constexpr widgets::PopupPanelLayout Card{.position = {0, 40},
                                         .size = {900, 900},
                                         .panelPosition = {0, -30},
                                         .panelSize = {860, 760},
                                         .ribbonPosition = {0, 340},
                                         .ribbonSize = {900, 180},
                                         .titlePosition = {0, 350},
                                         .titleSize = {640, 90},
                                         .titleFontSize = 54};
constexpr Vec2 BodyPosition{0, 20};
constexpr Vec2 BodySize{740, 440};
constexpr Vec2 OkPosition{0, -300};
// Tap targets are at least 144 units (48 dp) on each side.
constexpr Vec2 OkSize{320, 150};

} // namespace

std::string SaveWarningScript::Body(const std::string& reason) {
    return "Your progress will not be saved while the save file cannot be written: whatever you do "
           "meanwhile is lost if the game closes before then.\n\nThe save file " + reason + ".";
}

void SaveWarningScript::Update() {
    engine::Node& persistent = GetEngine().PersistentRoot();
    engine::Node* told = persistent.Find(ToldMarker);
    const std::string reason = BinaryData::Preferences().NotKeptReason();
    if (reason.empty()) {
        // The save takes writes again (the store wrote the run's progress back): the panel
        // no longer holds, and a later failure is told afresh.
        if (told && told->IsAlive()) {
            told->Destroy();
            GetEngine().GetLog().Info(SavedAgainLine);
            if (Panel) Panel->SetActive(false);
        }
        return;
    }
    if (told && told->IsAlive()) return;
    persistent.CreateChild(ToldMarker);
    GetEngine().GetLog().Error("Progress will not be saved in this run: the save file " + reason);
    if (BodyText) BodyText->text = Body(reason);
    if (Panel) Panel->SetActive(true);
}

void SaveWarningScript::Dismiss() {
    if (Panel) Panel->SetActive(false);
}

void BuildSaveWarning(engine::Node& root) {
    engine::Node* canvas = widgets::AddCanvas(root, "SaveWarningCanvas", WarningCanvasOrder);
    auto* script = canvas->AddComponent<SaveWarningScript>();
    // The dimmed screen behind the card takes every tap until the player has read it.
    engine::Image* dim = widgets::AddScreenColor(*canvas, "Panel", art::colors::Dim.WithAlpha(0.85f));
    engine::Node* panel = dim->GetNode();
    const widgets::PopupPanel card = widgets::AddPopupPanel(*panel, "Card", Card, SaveWarningScript::Title);
    widgets::LabelStyle style;
    style.fontSize = 40;
    style.bold = false;
    engine::Text* body = widgets::AddLabel(*card.node, "Body", "", BodyPosition, BodySize, style);
    body->bestFit = true;
    body->minSize = 24;
    body->maxSize = 40;
    engine::Button* ok = widgets::AddTextButton(*card.node, "OkButton", art::ButtonTeal, OkPosition, OkSize, "OK");
    script->Panel = panel;
    script->BodyText = body;
    script->okListener = ok->AddListener([script] { script->Dismiss(); });
    panel->SetActive(false);
}

} // namespace game
