#include "game/wardrobe/look_snapshot/PreviewSaveLookScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "game/ui/PopupControllerScript.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/look_snapshot/SaveLookButton.h"

namespace game::look_snapshot {

namespace {
// Over the popups of layers 3 and 4, under the overlay (7) and the layers 6 and 10.
constexpr int SaveLookCanvasOrder = 5;
} // namespace

bool PreviewSaveLookScript::ConfirmSheetOpen() {
    PopupControllerScript* controller = PopupControllerScript::Instance.Get();
    Popup* open = controller ? controller->PreviousPopup.Get() : nullptr;
    // The close callback is the controller's record: set once the sheet has arrived,
    // cleared the moment it starts to close (confirmed or not).
    return open && open->CloseCallBack && dynamic_cast<IConfirmPopup*>(open) != nullptr;
}

void PreviewSaveLookScript::Start() {
    if (SaveLookButton) SaveLookButton->SetActive(false);
}

void PreviewSaveLookScript::Update() {
    if (!SaveLookButton) return;
    const bool show = ConfirmSheetOpen();
    if (show == SaveLookButton->ActiveSelf()) return;
    SaveLookButton->SetActive(show);
    auto& tweens = GetEngine().Tweens();
    tweens.Kill(*SaveLookButton);
    if (!show) return;
    SaveLookButton->SetLocalScale({0, 0, 0});
    tweens.Scale(*SaveLookButton, engine::Vec3::One(), PopTime).SetEase(engine::Ease::OutBack);
}

engine::Node* AddPreviewSaveLook(engine::Node& area, engine::Vec2 position) {
    const engine::Vec2 fullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};
    engine::Node* holder = widgets::AddRect(area, "SaveLookCanvas", {0, 0}, fullScreen);
    widgets::StretchFull(*holder);
    holder->AddComponent<engine::Canvas>()->sortingOrder = SaveLookCanvasOrder;
    engine::Node* button = AddSaveLookButton(*holder, position);
    widgets::AnchorBottom(*button);
    holder->AddComponent<PreviewSaveLookScript>()->SaveLookButton = button;
    button->SetActive(false);
    return button;
}

} // namespace game::look_snapshot
