/*
 * Shows one message card at a time and hides it again after a delay. Show sets the content, brings
 * the card up and restarts the HideLater routine, which waits, fades the card out and then
 * deactivates it. The alpha of Group and the active state of Panel are shared by both, so Show
 * first stops whatever an earlier message left running.
 */
#include "game/wardrobe/look_snapshot/LookToastScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/economy/CurrencyHeaderBuilder.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game::look_snapshot {

namespace {
using engine::Vec2;
constexpr const char* HideRoutine = "HideLater";
// Above the popups (up to 10) and the save warning (15), under the fade (20).
constexpr int ToastCanvasOrder = 16;
// Pinned to the top, over the currency header's row for its few seconds: every other
// row of the results popup is taken on a 3:4 screen, and the header is the one thing the
// player does not need to read just then.
constexpr Vec2 CardPosition{0, engine::Engine::LayoutHeight / 2 - CurrencyHeaderHeight / 2};
// 20 units less than the header's height, which leaves 10 above and 10 below the card.
constexpr Vec2 CardSize{1000, CurrencyHeaderHeight - 20};
// Measured from the card's centre: the icon spans x -455 to -365 and the message -350 to 450,
// inside edges at -500 and 500.
constexpr Vec2 IconPosition{-410, 0};
constexpr Vec2 IconSize{90, 90};
constexpr Vec2 MessagePosition{50, 3};
constexpr Vec2 MessageSize{800, 150};
constexpr engine::Color SavedTint = engine::Color::Hex(0x2BB5A0);
constexpr engine::Color FailedTint = engine::Color::Hex(0xE04A5F);
} // namespace

void LookToastScript::Show(const std::string& message, bool failure, bool fade) {
    // HideLater uses Group without a check and relies on this return, since it is started only
    // below.
    if (!Panel || !Group) return;
    if (MessageText) MessageText->text = message;
    if (Icon) Icon->color = failure ? FailedTint : SavedTint;
    auto& tweens = GetEngine().Tweens();
    // An unfinished fade-out would keep lowering the alpha and, at its end, hide the panel under
    // the new message.
    tweens.Kill(*Group);
    // A hidden card starts its fade from 0, but one already showing keeps its alpha: caught at
    // 0.6, it rises from 0.6 without a blink.
    if (!fade)
        Group->alpha = 1;
    else if (!Panel->ActiveSelf())
        Group->alpha = 0;
    Panel->SetActive(true);
    if (Group->alpha < 1) tweens.Fade(*Group, 1.f, FadeInTime).SetUnscaled(true);
    // Without this the previous message's countdown would hide the new one early.
    StopRoutine(HideRoutine);
    StartRoutine(HideRoutine, HideLater());
}

engine::Routine LookToastScript::HideLater() {
    // Counted from Show: 0.25 + 4 = 4.25 seconds. A card shown without a fade stays fully visible
    // for all of it.
    co_await engine::WaitRealtime{FadeInTime + ShowTime};
    // The scene may go before the fade ends, so the callback holds a reference it can test instead
    // of a bare this.
    engine::Ref<LookToastScript> self(this);
    GetEngine().Tweens().Fade(*Group, 0.f, FadeOutTime).SetUnscaled(true).OnComplete([self] {
        if (LookToastScript* toast = self.Get(); toast && toast->Panel) toast->Panel->SetActive(false);
    });
}

LookToastScript* BuildLookToast(engine::Node& root) {
    engine::Node* canvas = widgets::AddCanvas(root, "LookToastCanvas", ToastCanvasOrder);
    // The script sits on the canvas, not on the card, so deactivating the card does not deactivate
    // the node that runs HideLater.
    auto* toast = canvas->AddComponent<LookToastScript>();
    engine::Image* card = widgets::AddSliced(*canvas, "Card", art::Panel, CardPosition, CardSize, 0.5f);
    card->raycastTarget = false;
    engine::Node* panel = card->GetNode();
    widgets::AnchorTop(*panel);
    toast->Group = panel->AddComponent<engine::CanvasGroup>();
    toast->Group->blocksRaycasts = false;
    toast->Group->interactable = false;
    engine::Image* icon = widgets::AddImage(*panel, "Icon", art::Star, IconPosition, IconSize);
    icon->raycastTarget = false;
    widgets::LabelStyle style;
    style.fontSize = 32;
    style.bold = false;
    style.alignment = engine::TextAlign::MiddleLeft;
    engine::Text* message = widgets::AddLabel(*panel, "Message", "", MessagePosition, MessageSize, style);
    // A long path or error text shrinks from 32 down to 24 to fit the message box.
    message->bestFit = true;
    message->minSize = 24;
    message->maxSize = 32;
    toast->Panel = panel;
    toast->Icon = icon;
    toast->MessageText = message;
    panel->SetActive(false);
    return toast;
}

} // namespace game::look_snapshot
