/*
 * Builds the panel transitions from shared helpers: GrowIn and ShrinkOut run a backdrop fade and a
 * panel scale side by side, and HideLater deactivates a node when a tween ends. The backdrop opens
 * differ only in whether they first activate a main panel, the backdrop closes in what they attach
 * to the shrink. The canvas group pair needs a single alpha tween and no scaling.
 */
#include "game/ui/PanelOpenClose.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {

engine::TweenManager& TweensOf(const engine::Node& node) {
    return node.GetEngine()->Tweens();
}

void GrowIn(engine::Image& bg, engine::Node& innerpanel, engine::Node* particleeffect) {
    auto& tweens = TweensOf(innerpanel);
    bg.color.a = 0;
    tweens.Fade(bg, PanelOpenClose::BackdropAlpha, PanelOpenClose::TransitionTime);
    innerpanel.SetLocalScale({0, 0, 0});
    tweens.Scale(innerpanel, engine::Vec3::One(), PanelOpenClose::TransitionTime)
        .SetEase(engine::Ease::OutBack);
    if (particleeffect) particleeffect->SetActive(true);
}

// Returns the scale tween and not the fade, so a caller's completion is tied to the shrink. Both
// run for TransitionTime.
engine::Tween ShrinkOut(engine::Image& bg, engine::Node& innerobject) {
    auto& tweens = TweensOf(innerobject);
    tweens.Fade(bg, 0.f, PanelOpenClose::TransitionTime);
    return tweens.Scale(innerobject, {0, 0, 0}, PanelOpenClose::TransitionTime).SetEase(engine::Ease::InBack);
}

// The node is looked up again at completion because it may be destroyed while the tween runs.
void HideLater(engine::Tween tween, engine::Node& node) {
    engine::Ref<engine::Node> target(&node);
    tween.OnComplete([target] {
        if (engine::Node* n = target.Get()) n->SetActive(false);
    });
}

} // namespace

void PanelOpenClose::PanelOpen(engine::Node& mainpanel, engine::Image& bg, engine::Node& innerpanel,
                               engine::Node* particleeffect) {
    mainpanel.SetActive(true);
    GrowIn(bg, innerpanel, particleeffect);
}

void PanelOpenClose::PanelClose(engine::Node& mainobject, engine::Image& bg, engine::Node& innerobject) {
    HideLater(ShrinkOut(bg, innerobject), mainobject);
}

void PanelOpenClose::PanelOpen(engine::Image& bg, engine::Node& innerpanel, engine::Node* particleeffect) {
    GrowIn(bg, innerpanel, particleeffect);
}

void PanelOpenClose::PanelClose(engine::Image& bg, engine::Node& innerobject,
                                std::function<void()> closecallback) {
    // The callback moves into the tween's completion, as this call returns long before the shrink
    // ends.
    ShrinkOut(bg, innerobject).OnComplete([closecallback = std::move(closecallback)] {
        if (closecallback) closecallback();
    });
}

void PanelOpenClose::PanelOpen(engine::Node& mainpanel, engine::CanvasGroup& canvasgroup) {
    mainpanel.SetActive(true);
    canvasgroup.alpha = 0;
    TweensOf(mainpanel).Fade(canvasgroup, 1.f, TransitionTime);
}

void PanelOpenClose::PanelClose(engine::Node& mainobject, engine::CanvasGroup& canvasgroup) {
    HideLater(TweensOf(mainobject).Fade(canvasgroup, 0.f, TransitionTime), mainobject);
}

} // namespace game
